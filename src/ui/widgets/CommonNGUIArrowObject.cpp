/*
 * Builds a tappable arrow from two sprites, the effect lying on the arrow, and swings it to and
 * fro. The swing is a tween on the object's own node and the fade is one on the arrow sprite's
 * node, so each can be stopped alone. StartAnimation and SwingBack hand over to each other until
 * StopAnimation clears the tween. Init comes first, because it creates the sprites that fading,
 * colouring and touch work on.
 */
#include "ui/widgets/CommonNGUIArrowObject.h"

#include "base/Log.h"
#include "core/util/ReversiUtil.h"
#include "platform/widgets/PressTint.h"
#include "ui/sound/SoundManager.h"

namespace luminar {

namespace {

constexpr SpriteParam SP_ARROW{.name = "common_arrow"};
constexpr SpriteParam SP_EFFECT{.atlas = "UIAdd", .name = "common_arrow_add", .alpha = 0};

}  // namespace

CommonNGUIArrowObject& CommonNGUIArrowObject::Create(NodeOf parent, ArrowType type, Vec3 pos,
                                                     Callback<ArrowType> onAction) {
    CommonNGUIArrowObject& arrow = CreateObject(parent);
    arrow.Init(type, std::move(onAction));
    // Must follow Init, which records the node's place before `pos` is applied as the rest
    // position.
    arrow.SetAnimeFlg(pos);
    return arrow;
}

void CommonNGUIArrowObject::Init(ArrowType type, Callback<ArrowType> action) {
    arrowType = type;
    onAction = std::move(action);
    animeStartPos = position();

    arrowSp = CommonNGUISprite::Create(this, SP_ARROW);
    effectSp = CommonNGUISprite::Create(arrowSp, SP_EFFECT);
    // Mirrors the sprite and, with it, its child effect; the outer node that swings keeps its
    // scale.
    if (type == ArrowType::RIGHT) arrowSp->SetScale(MIRRORED);
    arrowSp->MakeTouchable(arrowSp->size(), Bind(this, &CommonNGUIArrowObject::OnClickAction));
    arrowSp->node().Add<PressTint>(effectSp->GetSprite(), effectSp->GetColor(), Color::WHITE, 0.f);
    SetDepth(0);
}

void CommonNGUIArrowObject::SetAnimeFlg() {
    animeStartPos = position();
    animationFlg = true;
}

void CommonNGUIArrowObject::SetAnimeFlg(Vec3 pos) {
    SetPosition(pos);
    SetAnimeFlg();
}

void CommonNGUIArrowObject::StartAnimation() {
    if (!animationFlg) return;
    // Counted from the rest position, so repeated swings do not drift: a left arrow resting at x
    // 100 goes to 90, then back to 100.
    const Vec3 outwards{arrowType == ArrowType::LEFT ? -animationMoveX : animationMoveX, 0, 0};
    MyTween::Restart(this, animationTime)
        .Move(animeStartPos + outwards, MyTween::EaseCubicInOut)
        .Then(Bind(this, &CommonNGUIArrowObject::SwingBack));
}

void CommonNGUIArrowObject::SwingBack() {
    MyTween::Add(this, animationTime)
        .Move(animeStartPos, MyTween::EaseSineInOut)
        .Then(Bind(this, &CommonNGUIArrowObject::StartAnimation));
}

void CommonNGUIArrowObject::StopAnimation() {
    MyTween::Clear(this);
    SetPosition(animeStartPos);
}

void CommonNGUIArrowObject::SetColor(Color color) {
    // Writes to the sprite directly, since CommonNGUISprite::SetColor would stop a running fade.
    arrowSp->GetSprite().color = color.WithAlpha(arrowSp->GetAlpha());
}

void CommonNGUIArrowObject::SetClickHitEnable(bool enabled) {
    ReversiUtil::SetHitEnable(arrowSp->node(), enabled);
}

void CommonNGUIArrowObject::Show(float time) {
    SetActive(true);
    SetClickHitEnable(false);
    MyTween::Clear(arrowSp);
    Fade(1, time).Then(Bind(this, &CommonNGUIArrowObject::SetClickHitEnable, true));
    StartAnimation();
}

void CommonNGUIArrowObject::Hide(float time) {
    SetClickHitEnable(false);
    // Clears only the swing; the fade is on arrowSp and needs the Clear below.
    StopAnimation();
    MyTween::Clear(arrowSp);
    Fade(0, time).Then(Bind(this, &CommonNGUIArrowObject::SetActive, false));
}

void CommonNGUIArrowObject::OnClickAction() {
    if (!onAction) return Log::Debug("CommonNGUIArrowObject onAction null");
    PlaySe(seType);
    onAction(arrowType);
}

}  // namespace luminar
