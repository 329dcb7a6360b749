/*
 * Turns touches on a background sprite into a sound and an action. Init creates the background,
 * its press glow and a disabled hit box, so it has to run before the methods that reach for spBg.
 * A click enters through OnTouchClick, which drops it if the finger was scrolling a list, and goes
 * on to the virtual OnButtonClick. Derived buttons run this Init first, add their sprites and then
 * set the depths again.
 */
#include "ui/buttons/CommonNGUIButtonBase.h"

#include <cmath>

#include "core/Constants.h"
#include "platform/input/HitBox.h"
#include "platform/widgets/PressTint.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/TouchListener.h"
#include "ui/sound/SoundManager.h"

namespace luminar {
namespace {

/// A finger that goes further than this on a button in a list is scrolling, not clicking.
constexpr float SCROLL_DISTANCE = 20;

}  // namespace

CommonNGUIButtonBase& CommonNGUIButtonBase::Create(NodeOf parent, std::string_view spName, Vec3 pos, Action onClick) {
    CommonNGUIButtonBase& button = CreateBaseObject(parent);
    button.Init();
    button.SetBgImage(spName);
    button.SetClickAction(std::move(onClick));
    return button.At(pos).AtDepth(0);
}

void CommonNGUIButtonBase::Init() {
    spBg = CommonNGUISprite::Create(this, {.atlas = "Button"});
    spEffect = CommonNGUISprite::Create(this, {.atlas = "ButtonAdd", .alpha = 0});
    spBg->node().Add<PressTint>(spEffect->GetSprite(), Constants::COLOR_CLEAR, Color::WHITE, 0.f);
    spBg->MakeTouchable(spBg->size(), Bind(this, &CommonNGUIButtonBase::OnTouchClick)).SetEnabled(false);

    TouchListener& listener = TouchListener::Of(spBg->node());
    // Assigned here, so a derived button must add its own handler with += after this Init, or the
    // reset of the drag distance is lost.
    listener.onPress = Bind(this, [this](bool pressed) {
        if (pressed) dragged = 0;
    });
    // Sums the path, not the offset: 12 up and 12 down again make 24. Sideways movement does not
    // count.
    listener.onDrag = Bind(this, [this](Vec2 way) { dragged += std::abs(way.y); });
}

void CommonNGUIButtonBase::SetClickAction(Action action) {
    onClickAction = std::move(action);
    SetClickActionEnable(true);
}

void CommonNGUIButtonBase::SetClickActionEnable(bool enabled) {
    // Without an action the hit box stays off, whatever the caller asks for.
    spBg->node().Get<HitBox>()->SetEnabled(enabled && onClickAction);
}

void CommonNGUIButtonBase::SetGray(bool grayFlg) {
    const Color tint = grayFlg ? Color::GREY : Color::WHITE;
    // The glow is left out and keeps its own colour.
    ForEachPart([tint](auto& part) { part.SetColor(tint); }, spBg, spAdds, labelText);
}

void CommonNGUIButtonBase::SetText(std::string_view text, int size, float x, float y) {
    if (!labelText) {
        labelText = CommonNGUILabel::Create(this, {.pos = {x, y, 0},
                                                   .size = size,
                                                   .color = Constants::COLOR_COMMON_DIALOG_TEXT,
                                                   .effect = LabelEffect::NONE,
                                                   .depth = spBg->GetDepth() + 1});
    }
    labelText->SetText(text);
}

void CommonNGUIButtonBase::SetTextParam(const LabelParam& param) {
    if (labelText) labelText->SetParam(param);
}

void CommonNGUIButtonBase::SetColliderSize(int width, int height) {
    spBg->MakeTouchable({width, height});
}

void CommonNGUIButtonBase::SetBgImage(std::string_view spName) {
    spBg->SetImage(spName);
    // Refits the touch area to the new picture, which overwrites a size set by hand.
    SetColliderSize();
}

void CommonNGUIButtonBase::SetBgAtlas(std::string_view atlasName, std::string_view spName) {
    spBg->SetAtlas(atlasName, spName);
    SetColliderSize();
}

void CommonNGUIButtonBase::SetBgPivot(Pivot pivot) {
    spBg->SetPivot(pivot);
    // The pivot shifts the picture against its node, so the hit box follows, cut to whole units: a
    // centre at x -30.5 gives -30.
    spBg->node().Get<HitBox>()->centre = Vec3(glm::trunc(spBg->GetSprite().LocalRect().Centre()), 0);
}

void CommonNGUIButtonBase::ShowLettering(CommonNGUISprite& spText, TextIndex text) {
    spText.SetImage(TextSpriteName(text));
    if (const auto pos = TextSpritePosition(text)) spText.SetPosition(*pos);
}

void CommonNGUIButtonBase::OnTouchClick() {
    // The distance is reset even when no list is above. Exactly 20 is still a click.
    const bool scrolled = std::exchange(dragged, 0) > SCROLL_DISTANCE && node().GetAbove<ScrollView>();
    if (!scrolled) OnButtonClick();
}

void CommonNGUIButtonBase::OnButtonClick() {
    // Locks before the action runs, so that the action itself can unlock the button again.
    if (!flgContinuClick) SetClickActionEnable(false);
    if (!onClickAction) return;
    PlaySe(seType);
    onClickAction();
}

CommonNGUISprite& CommonNGUIButtonBase::AddSprite(const SpriteParam& param) {
    return spAdds.emplace_back(CommonNGUISprite::Create(this, param));
}

}  // namespace luminar
