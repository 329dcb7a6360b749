#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/widgets/Sprite.h"
#include "ui/tween/MyTween.h"
#include "ui/view/Given.h"
#include "ui/view/View.h"

namespace luminar {

using SpriteType = Sprite::Type;

/// A sprite in one line; the fields must be named in this order. A size that is left out is the picture's own.
struct SpriteParam {
    std::string_view atlas = "UI";
    /// Empty for a sprite that gets its picture later.
    std::string_view name;
    SpriteType type = SpriteType::SIMPLE;
    Pivot pivot = Pivot::CENTER;
    Vec3 pos{0, 0, 0};
    Given<int> width;
    Given<int> height;
    /// One number, three, `MIRRORED` or `UPSIDE_DOWN`.
    Given<Vec3> scale;
    Color color;
    Given<float> alpha;
    int depth = 0;
    bool active = true;
};

/// A picture of an atlas on a node of its own. Atlases are named: "UI", "UIAdd", "Button".
class CommonNGUISprite final : public View<CommonNGUISprite> {
public:
    static CommonNGUISprite& CreateObject(NodeOf parent, bool active = true);
    static CommonNGUISprite& Create(NodeOf parent, const SpriteParam& param);

    explicit CommonNGUISprite(Sprite& sp) : sp(sp) {}

    void Init(std::string_view atlasName, std::string_view spName);

    /// Shows a picture at its own size; the node's scale stays. An empty name shows nothing.
    void SetImage(std::string_view spName);
    void SetImage(std::string_view atlasName, std::string_view spName);
    void SetImage(std::shared_ptr<const Atlas> newAtlas, std::string_view spName);
    /// These two keep the sprite's size.
    void SwapImage(std::string_view spName);
    void SetAtlas(std::string_view atlasName, std::string_view spName);
    bool isSetAtlas() const { return sp.atlas() != nullptr; }
    const std::string& GetSpName() const { return sp.pictureName(); }
    Sprite& GetSprite() const { return sp; }

    int width() const { return sp.width(); }
    int height() const { return sp.height(); }
    Vec2 size() const { return {width(), height()}; }
    void SetImageSize(int width, int height) { sp.SetSize(width, height); }
    void SetImageSize(Vec2 size);
    void SetWidth(int width) { sp.SetWidth(width); }
    void SetHeight(int height) { sp.SetHeight(height); }
    void MakePixelPerfect() { sp.FitToPicture(); }
    /// Shows only this much of the middle of the picture.
    void CustomUVSize(int width, int height);

    void SetSpriteType(SpriteType type) { sp.type = type; }
    void SetFillDirection(Sprite::FillDirection direction) { sp.fillDirection = direction; }
    void SetFillAmount(float amount) { sp.fillAmount = amount; }
    /// Also puts the sprite back at its parent's origin.
    void SetPivot(Pivot pivot);

    int GetDepth() const { return sp.depth; }
    int SetDepth(int depth) override;

    Color GetColor() const { return sp.color; }
    /// Sets the alpha too, and stops the node's tween.
    void SetColor(Color color);
    float GetAlpha() const { return sp.color.a; }
    /// A running fade goes on.
    void SetAlpha(float alpha) { sp.color.a = alpha; }

    /// A fade is the node's tween: it replaces a move, and more tracks can be added to it.
    MyTween& Fade(float endAlpha, float time, Easing easing = MyTween::EaseLiner);
    MyTween& Fade(float startAlpha, float endAlpha, float time, Easing easing = MyTween::EaseLiner);
    MyTween& Fade(float startAlpha, float endAlpha, float time, float delay, Easing easing = MyTween::EaseLiner);

private:
    Sprite& sp;
    std::shared_ptr<const Atlas> atlas;
};

}  // namespace luminar
