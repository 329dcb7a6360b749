/*
 * Adds a slide switch to a menu row and hands its state to a callback on a tap. The row keeps no
 * copy of the state: the button holds it.
 */
#include "matchview/menu/GameMenuSwitchContainer.h"

#include "ui/buttons/CommonNGUIButtonSwitch.h"

namespace luminar {
namespace {

constexpr Vec3 BUTTON_SWITCH_POS{130, 0, 0};

}  // namespace

void GameMenuSwitchContainer::Init(std::string_view title, std::string_view subTitle, Callback<bool> onClickSwitch,
                                   bool onFlg, HelpAction onClickHelp, HelpIndex helpIndex) {
    GameMenuContainer::Init(title, subTitle, std::move(onClickHelp), helpIndex);
    buttonSwitch = AddButton(CommonNGUIButtonSwitch::Create(this).At(BUTTON_SWITCH_POS));
    // The state is read when the action runs, not when it is bound.
    buttonSwitch->SetClickAction(Bind(this, [this, onClickSwitch] { onClickSwitch(buttonSwitch->flgOn()); }));
    SetOnFlg(onFlg);
    SetDepth(0);
}

void GameMenuSwitchContainer::SetOnFlg(bool onFlg) {
    buttonSwitch->SetOn(onFlg);
}

void GameMenuSwitchContainer::FadeControl(float endAlpha, float time) {
    FadeParts(endAlpha, time, buttonSwitch);
}

}  // namespace luminar
