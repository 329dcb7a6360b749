#pragma once

#include <string>
#include <string_view>

#include "title/TitleState.h"
#include "ui/screen/ScreenController.h"

namespace luminar {

class ConnectJsonObject;
class LifeViewer;
class TitleSelectBoardProfileObject;

/// The title screen as its flows see it: the panels, the dimmer, the state machine and a few shared parts. A flow runs
/// inside some of the states, and gives the screen back by changing to another.
class TitleHost : public ScreenController {
public:
    using State = TitleState;

    /// Where most of the title's dialogs stand, clear of the banner.
    static constexpr Vec3 DIALOG_POS{0, -80, 0};
    static constexpr glm::ivec2 MESSAGE_SIZE{600, 400};

    virtual State state() const = 0;
    /// Leaving WAIT switches the menu's and the start button's touches off; entering it switches them on.
    virtual void ChangeState(State next) = 0;
    /// Shows `message` in SHOW_MSG_DIALOG, and enters `next` when it has been tapped away.
    virtual void Tell(std::string message, State next = State::WAIT) = 0;
    /// Shows `message` in SHOW_MSG_DIALOG_CHAIN; it is for `next` to change the state.
    virtual void TellAndThen(std::string message, glm::ivec2 size, Action next) = 0;
    /// Enters NEXT_SCENE.
    virtual void LeaveTo(std::string_view scene) = 0;

    /// What a tap on the start button does, in WAIT.
    virtual void OnUpGameStart() = 0;
    virtual void StopLensFlare() = 0;
    /// Brings the tiles' greying and attention marks up to date.
    virtual void RefreshBoards() = 0;
    virtual TitleSelectBoardProfileObject& profileCard() const = 0;

    using ScreenController::CloseDialog;
    using ScreenController::OpenDialog;

    Ref<ConnectJsonObject> connectObject;
    Ref<LifeViewer> viewerLife;
};

}  // namespace luminar
