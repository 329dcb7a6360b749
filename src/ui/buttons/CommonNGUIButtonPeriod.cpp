/*
 * Switches a button between a lit and an unlit pair of pictures, and keeps it locked while it is
 * lit.
 */
#include "ui/buttons/CommonNGUIButtonPeriod.h"

namespace luminar {

namespace {

constexpr std::string_view SP_NAME_ACTIVE = "period_button_on";
constexpr std::string_view SP_NAME_NONE_ACTIVE = "period_button_off";

}  // namespace

void CommonNGUIButtonPeriod::Init(std::string_view activeName, std::string_view noneactiveName) {
    // Stored first, because the text sprite below is created with the unlit name.
    activeTextSpName = activeName;
    noneactiveTextSpName = noneactiveName;
    CommonNGUIButtonBase::Init();
    SetBgImage(SP_NAME_NONE_ACTIVE);
    SetEffectImage("period_button_add");
    spEffect->At({0, 4, 0}).Scaled(2);
    spText = AddSprite({.atlas = "Button", .name = noneactiveTextSpName});
    SetDepth(0);
}

void CommonNGUIButtonPeriod::SetImageActive(bool isActive) {
    lit = isActive;
    spBg->SetImage(lit ? SP_NAME_ACTIVE : SP_NAME_NONE_ACTIVE);
    spText->SetImage(lit ? activeTextSpName : noneactiveTextSpName);
    if (lit) SetClickActionEnable(false);
}

void CommonNGUIButtonPeriod::SetClickActionEnable(bool enabled) {
    // SetClickAction in the base also comes through here, so a new action does not unlock a lit
    // button.
    CommonNGUIButtonBase::SetClickActionEnable(enabled && !lit);
}

}  // namespace luminar
