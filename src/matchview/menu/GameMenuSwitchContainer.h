#pragma once

#include "matchview/menu/GameMenuContainer.h"

namespace luminar {

class CommonNGUIButtonSwitch;

/// A menu row with a slide switch.
class GameMenuSwitchContainer final : public View<GameMenuSwitchContainer, GameMenuContainer> {
public:
    /// `onClickSwitch` is given the state after the tap.
    void Init(std::string_view title, std::string_view subTitle, Callback<bool> onClickSwitch, bool onFlg,
              HelpAction onClickHelp, HelpIndex helpIndex);

    /// Without telling anyone.
    void SetOnFlg(bool onFlg);

private:
    void FadeControl(float endAlpha, float time) override;

    Ref<CommonNGUIButtonSwitch> buttonSwitch;
};

}  // namespace luminar
