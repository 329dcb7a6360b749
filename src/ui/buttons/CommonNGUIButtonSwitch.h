#pragma once

#include "ui/buttons/CommonNGUIButtonBase.h"

namespace luminar {

/// A slide switch, whose knob covers the word that does not apply. A click flips it before the action runs.
class CommonNGUIButtonSwitch final : public View<CommonNGUIButtonSwitch, CommonNGUIButtonBase> {
public:
    void Init() override;
    void SetAlpha(float alpha) override;
    void Fade(float endAlpha, float time) override;

    bool flgOn() const { return on; }
    /// At once, without sound or action.
    void SetOn(bool isOn);
    void MoveCover(bool anime);

private:
    void OnButtonClick() override;

    Ref<CommonNGUISprite> spOnBg;
    Ref<CommonNGUISprite> spOff;
    Ref<CommonNGUISprite> spOn;
    Ref<CommonNGUISprite> spCover;
    bool on = false;
};

}  // namespace luminar
