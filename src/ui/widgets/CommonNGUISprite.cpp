/*
 * Wraps a platform Sprite in a node and remembers the atlas its pictures come from. The ways to
 * set a picture all end in SwapImage; those named SetImage then also fit the size to the picture.
 * Create applies a SpriteParam in a fixed order, because some setters overwrite what others have
 * set. Fades run as tweens on the node.
 */
#include "ui/widgets/CommonNGUISprite.h"

#include "base/Numbers.h"
#include "core/util/ReversiUtil.h"
#include "platform/scene/Template.h"

namespace luminar {

namespace {

const Template PREFAB("Prefabs/Common/CommonNGUISprite",
                      [](Node& node) { node.Add<CommonNGUISprite>(node.Add<Sprite>()); });

}  // namespace

CommonNGUISprite& CommonNGUISprite::CreateObject(NodeOf parent, bool active) {
    return *PREFAB.Instantiate(&*parent, active).Get<CommonNGUISprite>();
}

CommonNGUISprite& CommonNGUISprite::Create(NodeOf parent, const SpriteParam& param) {
    CommonNGUISprite& sprite = CreateObject(parent, param.active);
    sprite.SetImage(param.atlas, param.name);
    sprite.SetSpriteType(param.type);
    // Before the position, since SetPivot moves the sprite to the origin.
    sprite.SetPivot(param.pivot);
    sprite.SetPosition(param.pos);
    // SetImage has just fitted the sprite to its picture, so a side that is left out keeps the
    // picture's length.
    sprite.SetImageSize(param.width.value_or(sprite.width()), param.height.value_or(sprite.height()));
    sprite.SetScale(param.scale.value_or(Vec3(1)));
    // A given alpha replaces that of the colour; without one, the colour's own alpha stays.
    sprite.SetColor(param.color.WithAlpha(param.alpha.value_or(param.color.a)));
    return sprite.AtDepth(param.depth);
}

void CommonNGUISprite::Init(std::string_view atlasName, std::string_view spName) {
    SetImage(atlasName, spName);
    SetDepth(0);
}

void CommonNGUISprite::SetImage(std::string_view spName) {
    SwapImage(spName);
    MakePixelPerfect();
}

void CommonNGUISprite::SetImage(std::string_view atlasName, std::string_view spName) {
    SetImage(ReversiUtil::LoadResourceAtlas(atlasName), spName);
}

void CommonNGUISprite::SetImage(std::shared_ptr<const Atlas> newAtlas, std::string_view spName) {
    atlas = std::move(newAtlas);
    SetImage(spName);
}

void CommonNGUISprite::SwapImage(std::string_view spName) {
    // An empty name takes the picture away, but `atlas` is kept for the next name.
    sp.SetPicture(spName.empty() ? nullptr : atlas, spName);
}

void CommonNGUISprite::SetAtlas(std::string_view atlasName, std::string_view spName) {
    atlas = ReversiUtil::LoadResourceAtlas(atlasName);
    // An empty name means the present one here. It is copied, because GetSpName refers to the
    // string inside the sprite that SwapImage is about to change.
    SwapImage(std::string(spName.empty() ? GetSpName() : spName));
}

void CommonNGUISprite::SetImageSize(Vec2 size) {
    SetImageSize(RoundToInt(size.x), RoundToInt(size.y));
}

void CommonNGUISprite::CustomUVSize(int width, int height) {
    Vec2 crop(width, height);
    // The crop is held to the picture: 80 by 80 asked of one 100 by 60 gives 80 by 60. Without a
    // picture it is taken as asked.
    if (const Atlas::Picture* picture = sp.picture()) crop = glm::min(crop, Vec2(picture->width, picture->height));
    sp.centreCrop = crop;
}

void CommonNGUISprite::SetPivot(Pivot pivot) {
    sp.pivot = pivot;
    SetPosition({0, 0, 0});
}

int CommonNGUISprite::SetDepth(int depth) {
    sp.depth = depth;
    return depth + 1;
}

void CommonNGUISprite::SetColor(Color color) {
    sp.color = color;
    // Otherwise a running fade would go on changing the alpha just set.
    MyTween::Clear(this);
}

MyTween& CommonNGUISprite::Fade(float endAlpha, float time, Easing easing) {
    // The starting alpha is read now, when the fade is requested.
    return Fade(GetAlpha(), endAlpha, time, easing);
}

MyTween& CommonNGUISprite::Fade(float startAlpha, float endAlpha, float time, Easing easing) {
    return Fade(startAlpha, endAlpha, time, 0.f, easing);
}

MyTween& CommonNGUISprite::Fade(float startAlpha, float endAlpha, float time, float delay, Easing easing) {
    return MyTween::Add(this, time, delay).FadeUIWidget(startAlpha, endAlpha, easing);
}

}  // namespace luminar
