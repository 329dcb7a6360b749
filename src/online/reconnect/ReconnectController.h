#pragma once

#include <boost/describe/enum.hpp>

#include "core/util/TimeChecker.h"
#include "online/session/PhotonConnectManager.h"
#include "ui/screen/ScreenController.h"

namespace luminar {

class LoadAnimeObject;

/// Brings the player back into an interrupted online game: it rejoins the saved room and asks its master for the seat.
/// Failing that, a free or ranked game goes on against the computer, and any other is given up.
class ReconnectController final : public ScreenController {
public:
    enum class State { INIT, CONNECT_LOBBY, CONNECT_CREATE_ROOM, CONNECT_JOIN_ROOM, TO_GAME, TO_TITLE };
    BOOST_DESCRIBE_NESTED_ENUM(State, INIT, CONNECT_LOBBY, CONNECT_CREATE_ROOM, CONNECT_JOIN_ROOM, TO_GAME, TO_TITLE)

    static Component& BuildScene() { return CreateScene<ReconnectController>(); }

    /// Whether the master agreed, the last time this scene ran.
    static bool flgCanGameBack();

private:
    using ConnectResultType = PhotonConnectManager::ConnectResultType;

    void Start() override;
    void Step() override;
    void ChangeState(State next);

    Routine BuildScreen();
    Routine StartConnectLobby();
    Routine StartConnectJoinRoom();
    Routine CheckCanGameBack();
    /// What follows leaving the room whose master refused the player.
    Routine StartLeaveRoomResultRankingFree(ConnectResultType resultType);
    Routine StartConnectCreateRoom();
    Routine GiveGameUp();
    Routine StartToGame();
    Routine StartToTitle();

    void SetDialog(std::string_view message, bool withButtons);
    void ShowWaitMessageDialog();
    Routine HideDialog();
    /// These two take the place of what the dialog showed. The first ends when its message has been tapped away.
    Routine Tell(std::string message, std::optional<float> closesAfter = {});
    Routine ShowErrorDialog();

    Ref<CommonNGUILabel> labelDialogMsg;
    Ref<CommonNGUIButton> buttonReconnect;
    Ref<CommonNGUIButton> buttonToTitle;
    Ref<LoadAnimeObject> objLoad;
    Ref<CommonNGUILabel> labelDebug;
    State state = State::INIT;
    std::optional<TimeChecker> timerCanGameBack;
};

}  // namespace luminar
