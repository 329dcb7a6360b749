#pragma once

#include "matchview/menu/GameMenuContainer.h"
#include "ui/buttons/TextIndex.h"

namespace luminar {

/// A menu row with a push button.
class GameMenuOneButtonContainer final : public View<GameMenuOneButtonContainer, GameMenuContainer> {
public:
    /// `TextIndex::EMPTY` gives the button its usual lettering.
    void Init(std::string_view title, std::string_view subTitle, TextIndex buttonImage, Action onClick,
              HelpAction onClickHelp, HelpIndex helpIndex);

    /// A grey row stays locked.
    void SetClickActionEnable(bool enabled) override;
    /// The lock follows at the next `SetClickActionEnable`.
    void SetGray(bool gray) override;

private:
    void FadeControl(float endAlpha, float time) override;

    Ref<CommonNGUIButton> button;
    bool grayFlg = false;
};

}  // namespace luminar
