#pragma once

#include <boost/describe/enum.hpp>

#include "core/util/TimeChecker.h"
#include "online/lobby/LobbyMatchmaker.h"
#include "online/lobby/rooms/LobbyEventListner.h"
#include "ui/screen/ScreenController.h"

namespace luminar {

class ConnectDialog;
class HelpInfoDialog;
class InvitationDialog;
class ItemPurchaserManager;
class LobbyBaseInfoViewer;
class LobbyConnectWarnningDialog;
class LobbyFriendSelectDialog;
class LobbyPasswordConfirmDialog;
class LobbyPasswordInputViewer;
class LobbyRoomViewer;
class PhotonErrorDisconnectDialog;
class RuleConfirmDialog;
class RuleSelectOnlineDialog;

/// The scene in which every online game starts. It joins the lobby of the mode in `GlobalData`, leads the player
/// through that mode's way into a room, and hands over to the game once he sits in one.
class LobbyController final : public ScreenController, private LobbyEventListner {
public:
    // clang-format off
    enum class State {
        INIT, INIT_ONLINE_RANKING, INIT_ONLINE_FREE, INIT_FRIEND, INIT_PASSWORD, WAIT, SELECT_FRIEND,
        CONNECT_GET_FRIND_LIST, CONNECT_LOBBY, CONNECT_RANDOM_ROOM, CONNECT_JOIN_ROOM, CONNECT_CREATE_FRIEND_ROOM,
        CONNECT_CREATE_PASSWORD_ROOM, DIALOG_COMMON, DIALOG_CON_WNG, DIALOG_INVITE, TO_TITLE, TO_GAME,
    };
    BOOST_DESCRIBE_NESTED_ENUM(State, INIT, INIT_ONLINE_RANKING, INIT_ONLINE_FREE, INIT_FRIEND, INIT_PASSWORD, WAIT,
                               SELECT_FRIEND, CONNECT_GET_FRIND_LIST, CONNECT_LOBBY, CONNECT_RANDOM_ROOM,
                               CONNECT_JOIN_ROOM, CONNECT_CREATE_FRIEND_ROOM, CONNECT_CREATE_PASSWORD_ROOM,
                               DIALOG_COMMON, DIALOG_CON_WNG, DIALOG_INVITE, TO_TITLE, TO_GAME)
    // clang-format on

    static Component& BuildScene() { return CreateScene<LobbyController>(); }

private:
    void Start() override;
    void Step() override;
    void ChangeState(State next);
    Action GoTo(State next) { return Bind(this, &LobbyController::ChangeState, next); }

    // Building the screen (LobbyControllerViews.cpp)
    void BuildScreen();
    void CreateDialogs();
    void InitOnlineRanking();
    void InitOnlineFree();
    void InitFriend();
    void InitPassword();
    void PlaceInfoViewer(LobbyBaseInfoViewer& viewer);
    void CreateRoomList();
    void CreateBottomBar();
    void CreateInvitation();

    // Talking to the servers
    Routine StartConnectGetFriendList();
    /// Runs one of the matchmaker's routines under the spinner, and goes on or says what went wrong.
    Routine Connect(Routine attempt);
    void OnLobbyJoined();
    /// Tells the player what went wrong, and goes on to `nextState` once he has tapped it away.
    Routine ShowPhotonConnectErrorDialog(std::string msg, State nextState);
    Routine ShowBlockRoomMessageDialog();
    Routine ShowPasswordNgDialog();
    void OnConnectionLost();
    void SetRoomList();

    // The player's choices
    void StartWait();
    /// The ranked lobby lists no rooms: the player chooses his rules and searches, over whichever state he is in.
    void OpenRankedRules();
    void OnJoinRoom(const RoomInfo& room) override;
    void CheckPassword(std::string pass);
    Routine FindPasswordRoom();
    void ShowRuleSelectDialog(bool canGameStartButton, bool fadeFlg);
    void ShowRuleConfirmDialog();
    void ShowRuleHelpDialog(HelpIndex helpIndex);
    void OnClickGameStart(Ref<CommonNGUIDialog> ruleDialog, State next);
    /// Hides the rule dialog that was started from, and asks the player to get a life.
    Routine StartShowItemDialog(Ref<CommonNGUIDialog> ruleDialog);
    void OnClickInvite();
    /// Hides a dialog over the dimmed screen, then does the next thing.
    Routine HideThen(Ref<CommonNGUIDialog> dialog, Action next);
    /// Hides a dialog and gives the screen back to the player.
    Routine Dismiss(Ref<CommonNGUIDialog> dialog);
    void GiveBackScreen();
    Routine HideConnectWarningDialog();

    Routine StartToTitle();
    bool IsRanked() const { return gameMode == GameMode::ONLINE_RANKING; }
    /// Where the start button of the rule selection leads in this mode.
    State RoomOpeningState() const;

    GameMode gameMode = GameMode::ONLINE_FREE;
    State state = State::INIT;
    std::optional<LobbyMatchmaker> matchmaker;
    TimeChecker roomListUpdateTime;
    RoomInfo targetJoinRoomInfo;
    /// The last one that the player decided on. Never log it.
    std::string password;
    /// The service's search for the rooms of that password, which takes a moment: a decision meanwhile is ignored.
    RoutineHandle passwordSearch;

    Ref<ConnectJsonObject> connectObject;
    Ref<ConnectDialog> dialogConnect;
    Ref<PhotonErrorDisconnectDialog> dialogDCErrer;
    Ref<LobbyConnectWarnningDialog> dialogConnectWarning;
    Ref<HelpInfoDialog> dialogHelp;
    Ref<RuleSelectOnlineDialog> dialogRuleSelectOnline;
    Ref<RuleConfirmDialog> dialogRuleConfirm;
    Ref<ItemPurchaserManager> itemPurchaserManager;
    Ref<LobbyBaseInfoViewer> viewerInfo;
    /// These exist only in the modes that use them.
    Ref<LobbyRoomViewer> viewerRoom;
    Ref<InvitationDialog> dialogInvitation;
    Ref<LobbyFriendSelectDialog> dialogFriendSelect;
    Ref<LobbyPasswordInputViewer> viewerPassInput;
    Ref<LobbyPasswordConfirmDialog> dialogPassConfirm;
};

}  // namespace luminar
