#include "ui/buttons/CommonNGUIButtonSwitch.h"

namespace luminar {

namespace {

constexpr int DEFAULT_WIDTH = 180;
constexpr int DEFAULT_HEIGHT = 76;
constexpr Vec3 SP_OFF_POS{40, 0, 0};
constexpr Vec3 SP_ON_POS{-40, 0, 0};
/// Named after the word that the knob covers there.
constexpr Vec3 SP_COVER_OFF_POS{40, -2, 0};
constexpr Vec3 SP_COVER_ON_POS{-40, -2, 0};
constexpr float SLIDE_TIME = 0.3f;

}  // namespace

void CommonNGUIButtonSwitch::Init() {
    CommonNGUIButtonBase::Init();
    spBg->SetImage("common_slide_button_base_off");
    spBg->SetSpriteType(SpriteType::SLICED);
    spBg->SetImageSize(DEFAULT_WIDTH, DEFAULT_HEIGHT);
    spOnBg = AddSprite({.atlas = "Button",
                        .name = "common_slide_button_base_on",
                        .type = SpriteType::SLICED,
                        .width = 168,
                        .height = 64});
    spOff = AddSprite({.atlas = "Button", .name = "common_slide_button_text_off", .pos = SP_OFF_POS});
    spOn = AddSprite({.atlas = "Button", .name = "common_slide_button_text_on", .pos = SP_ON_POS});
    spCover = AddSprite({.atlas = "Button", .name = "common_slide_button"});
    SetColliderSize();
    SetDepth(0);
    MoveCover(false);
    SetContinuClick(true);
}

void CommonNGUIButtonSwitch::SetAlpha(float alpha) {
    // An off switch that took the alpha on every part would light its on-background and read as on.
    CommonNGUIButtonBase::SetAlpha(alpha);
    if (!on) spOnBg->SetAlpha(0);
}

void CommonNGUIButtonSwitch::Fade(float endAlpha, float time) {
    // The fade takes the knob's tween, so a slide must end first.
    spCover->SetPosition(on ? SP_COVER_OFF_POS : SP_COVER_ON_POS);
    FadeAll(endAlpha, time, spBg, on ? spOn : spOff, labelText);
    spOnBg->Fade(on ? endAlpha : 0, time);

    // The covered word would show through a translucent knob.
    CommonNGUISprite& covered = on ? spOff : spOn;
    MyTween::Clear(covered);
    covered.SetAlpha(0);
    MyTween::Clear(spCover);
    spCover->Fade(endAlpha, time).Then(Bind(&covered, &CommonNGUISprite::SetAlpha, endAlpha));
}

void CommonNGUIButtonSwitch::SetOn(bool isOn) {
    on = isOn;
    MoveCover(false);
}

void CommonNGUIButtonSwitch::MoveCover(bool anime) {
    const Vec3 coverPos = on ? SP_COVER_OFF_POS : SP_COVER_ON_POS;
    const float onAlpha = on ? 1 : 0;
    if (anime) {
        spOnBg->Fade(onAlpha, SLIDE_TIME);
        MyTween::Add(spCover, SLIDE_TIME).Move(coverPos);
    } else {
        MyTween::Clear(spOnBg);
        MyTween::Clear(spCover);
        spOnBg->SetAlpha(onAlpha);
        spCover->SetPosition(coverPos);
    }
}

void CommonNGUIButtonSwitch::OnButtonClick() {
    if (!onClickAction) return;
    on = !on;
    CommonNGUIButtonBase::OnButtonClick();
    MoveCover(true);
}

}  // namespace luminar
