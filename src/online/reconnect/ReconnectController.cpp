/*
 * Runs the reconnect screen as a chain of states. ChangeState stores the state and starts its
 * coroutine, which ends either by changing to the next state or by leaving an error dialog whose
 * buttons do that. The usual path goes through the lobby to the saved room, where the master's
 * answer decides between the old game, a new room with a computer opponent, and the title.
 * BreakPlayData supplies the interrupted game's mode, room, transaction id and rules throughout.
 * Results are mostly judged by the connection's state after each wait, since a room can be lost
 * while a routine is suspended.
 */
#include "online/reconnect/ReconnectController.h"

#include "base/EnumName.h"
#include "base/Log.h"
#include "base/Numbers.h"
#include "client/TransitionController.h"
#include "core/GlobalData.h"
#include "core/util/UIMyAnchor.h"
#include "match/data/BreakPlayData.h"
#include "online/data/GameBattleSaveData.h"
#include "online/session/Connection.h"
#include "online/session/PhotonConnectManager.h"
#include "online/session/PhotonGameManager.h"
#include "online/session/Realtime.h"
#include "platform/Application.h"
#include "platform/Singleton.h"
#include "platform/device/Device.h"
#include "platform/widgets/Canvas.h"
#include "title/data/TitleRequest.h"
#include "ui/widgets/LoadAnimeObject.h"

namespace luminar {
namespace {

using CanBackState = PhotonGameManager::CanBackState;

constexpr char WAIT_MSSAGE[] = "再接続中です。\n少々お待ち下さい。";
constexpr char CANT_GAME_BACK_RANKING_FREE_MESSAGE[] = "復帰出来ませんでした。\n代わりにコンピュータが対戦します。";
constexpr char CANT_GAME_BACK_RANKING_FREE_NPC_MESSAGE[] = "コンピュータ戦を再開します。";
constexpr char CANT_GAME_BACK_FRIEND_MESSAGE[] = "復帰出来ませんでした。\nタイトルに戻ります。";
constexpr char SERVER_ERROR_MESSAGE[] = "通信でエラーが発生したため\n復帰出来ませんでした。";
constexpr char CREATE_ROOM_ERROR_MESSAGE[] = "通信でエラーが発生したため\n復帰出来ませんでした。\nタイトルに戻ります。";
constexpr char RECONNECT_SUCCESS_MESSAGE[] = "再接続に成功しました。";

constexpr Vec3 BUTTON_RECONNECT_POS{-130, -100, 0};
constexpr Vec3 BUTTON_TO_TITLE_POS{130, -100, 0};
constexpr float MESSAGE_OVER_BUTTONS_Y = 60;
constexpr int DEBUG_LABEL_TOP_MARGIN = 116;

/// In seconds: how long the network and the master are waited for, and the pause after a failure that came sooner.
constexpr float PATIENCE = 30;
constexpr float HASTY_FAILURE_TIME = 5;
constexpr float POLL_INTERVAL = 0.1f;
constexpr float SUCCESS_MESSAGE_TIME = 2;

// The master's verdict is kept apart from the controller, so the static flgCanGameBack can read it
// without an instance.
struct Rejoin {
    bool accepted = false;
};

bool IsInRoom() {
    return Connection().state() == PhotonConnectManager::State::IN_ROOM;
}

// Decides what a failed return leads to: these two modes go on in a new room, while the others end
// in GiveGameUp.
bool ComputerMayStandIn(GameMode gameMode) {
    return gameMode == GameMode::ONLINE_FREE || gameMode == GameMode::ONLINE_RANKING;
}

// Keeps the wait message up a little longer after a quick failure. Failing after 2 seconds leaves
// 28 of the 30, which is more than 25, so 5 more seconds pass. Failing after 6 leaves 24, and
// there is no pause.
Routine PauseIfHasty(TimeChecker patience) {
    if (patience.GetLeftTime() > PATIENCE - HASTY_FAILURE_TIME) co_await Seconds(HASTY_FAILURE_TIME);
}

}  // namespace

bool ReconnectController::flgCanGameBack() {
    return Lazy<Rejoin>().accepted;
}

// The verdict is reset first, so that one from an earlier run cannot be taken for this one's.
// Without an interrupted game, or with an offline one, the scene moves on before BuildScreen has
// run, so the dialog and labels do not exist on those paths.
void ReconnectController::Start() {
    Lazy<Rejoin>().accepted = false;
    const BreakPlayData& game = BreakPlayData::instanse();
    if (!game.breakFlg) return ChangeState(State::TO_TITLE);
    ChangeState(Constants::IsOnlineMode(game.gameMode) ? State::INIT : State::TO_GAME);
}

// Nothing here ends the routine that calls it, so callers make this their last step. Code after it
// would run beside the next state.
void ReconnectController::ChangeState(State next) {
    state = next;
    switch (next) {
    case State::INIT: Run(BuildScreen()); break;
    case State::CONNECT_LOBBY: Run(StartConnectLobby()); break;
    case State::CONNECT_CREATE_ROOM: Run(StartConnectCreateRoom()); break;
    case State::CONNECT_JOIN_ROOM: Run(StartConnectJoinRoom()); break;
    case State::TO_GAME: Run(StartToGame()); break;
    case State::TO_TITLE: Run(StartToTitle()); break;
    }
}

void ReconnectController::Step() {
    // The label exists only in a debug build, and only once BuildScreen has made it.
    if (!labelDebug) return;
    // The time reads -1 until CheckCanGameBack has started its timer.
    std::string text =
        fmt::format("state:{}\ntime:{:.1f}\nInternet:{}", EnumName(state),
                    timerCanGameBack ? timerCanGameBack->GetLeftTime() : -1, Device::IsNetworkReachable());
    const std::vector<std::string> addresses = Device::NetworkAddresses();
    if (!addresses.empty()) text += "\nIP";
    for (const std::string& address : addresses) text += fmt::format("\n[{}]", address);
    labelDebug->SetText(text);
}

Routine ReconnectController::BuildScreen() {
    const int depth = CreateBrickBackground();
    objLoad = LoadAnimeObject::CreateHidden(panelCenter).AtDepth(depth);
    objLoad->SetPosition(objLoad->CornerPosition());
    CreateMessageDialog();
    labelDialogMsg = dialogCommon->messageLabel();
    // Both buttons simply change the state. They stay hidden until ShowErrorDialog, so a failed
    // attempt can be started over from the lobby or abandoned.
    buttonReconnect = dialogCommon->AddButton("reconnect", TextIndex::RECONNECT, BUTTON_RECONNECT_POS,
                                              Bind(this, &ReconnectController::ChangeState, State::CONNECT_LOBBY));
    buttonToTitle = dialogCommon->AddButton("to_title", TextIndex::TITLE, BUTTON_TO_TITLE_POS,
                                            Bind(this, &ReconnectController::ChangeState, State::TO_TITLE));
    dialogCommon->SetDepth(0);
    if (Application::IsDebugBuild()) {
        labelDebug = CommonNGUILabel::Create(
            panelCenter, {.pivot = Pivot::TOP_LEFT,
                          .pos = {-Canvas::Width() / 2, UIMyAnchor::GetTopAnchorY() - DEBUG_LABEL_TOP_MARGIN, 0},
                          .width = Canvas::Width(),
                          .height = UIMyAnchor::GetViewHeight(),
                          .depth = depth});
    }
    // Connecting starts only when the screen can be seen.
    co_await Uncover();
    ChangeState(State::CONNECT_LOBBY);
}

Routine ReconnectController::StartConnectLobby() {
    const BreakPlayData& game = BreakPlayData::instanse();
    ShowWaitMessageDialog();
    // One timer serves two ends: it limits the wait for a network, and it tells PauseIfHasty how
    // long the attempt has lasted. If it runs out, the attempt still goes on, and the lobby state
    // below decides.
    TimeChecker patience = TimeChecker::CreateChecker(PATIENCE);
    while (!Device::IsNetworkReachable() && !patience.isTimeOver()) co_await Seconds(POLL_INTERVAL);

    // The old room goes first, or its members would be taken for those of the next.
    co_await Connection().DisconnectCoroutine();
    // Cleared after the disconnect, so that a flag set up to then does not carry over into the new
    // connection.
    Connection().ClearErrorDCFlg();
    GlobalData::instance().gameMode = game.gameMode;
    Realtime().SetLocalProperties(GamePlayerData::CreateCustomPlayerProperties());
    RPCManager::instance().pgm().Init();

    co_await Connection().ConnectLobby(Constants::PHOTON_LOBBY_NAME(game.gameMode), {});
    // No callback was passed, so the state alone tells whether the lobby was reached.
    if (Connection().state() == PhotonConnectManager::State::IN_LOBBY) {
        // With the flag set, the game was already being played against the computer. The saved
        // room is then not tried, and a new one is made at once.
        co_return ChangeState(game.onlineBreakPlayFlg ? State::CONNECT_CREATE_ROOM : State::CONNECT_JOIN_ROOM);
    }
    // The routine ends with the dialog still open. What happens next is up to its two buttons.
    co_await PauseIfHasty(patience);
    co_await ShowErrorDialog();
}

Routine ReconnectController::StartConnectJoinRoom() {
    const BreakPlayData& game = BreakPlayData::instanse();
    // Starts as an error, so that a join which never reports a result counts as failed.
    auto result = ConnectResultType::ERROR_COMMON;
    co_await Connection().JoinRoom(game.onlineRoomName, [&](ConnectResultType type) { result = type; });
    if (IsInRoom()) {
        co_await CheckCanGameBack();
        objLoad->Hide();
    }

    // The order of these cases matters. Acceptance comes first. Next, being outside the room for
    // any reason but its not existing may be passing, so the player may retry; this includes
    // losing the room during the check. What remains is a refusal, no answer in time or a room
    // that is gone, and there the mode decides.
    if (flgCanGameBack()) {
        co_await Tell(RECONNECT_SUCCESS_MESSAGE, SUCCESS_MESSAGE_TIME);
        ChangeState(State::TO_GAME);
    } else if (!IsInRoom() && result != ConnectResultType::ERROR_DOES_NOT_EXIST) {
        co_await ShowErrorDialog();
    } else if (!ComputerMayStandIn(game.gameMode)) {
        co_await GiveGameUp();
    } else if (IsInRoom()) {
        // The old room has to be left before another can be created. As above, silence counts as
        // an error.
        auto left = ConnectResultType::ERROR_COMMON;
        co_await Connection().LeaveRoom([&](ConnectResultType type) { left = type; });
        co_await StartLeaveRoomResultRankingFree(left);
    } else {
        // The room no longer exists, so there is nothing to leave.
        co_await HideDialog();
        ChangeState(State::CONNECT_CREATE_ROOM);
    }
}

// Asks for the seat by transaction id, then polls until an answer comes, the room is lost or 30
// seconds are over. Without an answer the state stays NONE, which counts as a refusal.
Routine ReconnectController::CheckCanGameBack() {
    PhotonGameManager& room = RPCManager::instance().pgm();
    timerCanGameBack = TimeChecker::CreateChecker(PATIENCE);
    room.SendRPCRequestCanGameBack(BreakPlayData::instanse().onlineGameTransactionId);

    auto answer = CanBackState::NONE;
    while (answer == CanBackState::NONE && IsInRoom() && !timerCanGameBack->isTimeOver()) {
        co_await Seconds(POLL_INTERVAL);
        for (const ReceivedItem& item : room.GetReceiveDataList(ReceiveDataKey::SEND_CAN_GAME_BACK, true)) {
            // The answer travels as a number, so both sides must number CanBackState alike. If
            // several have arrived, the last one counts.
            answer = static_cast<CanBackState>(item->number());
        }
    }
    // A room lost meanwhile takes nobody back, whatever its master said.
    Lazy<Rejoin>().accepted = answer == CanBackState::OK && IsInRoom();
    // A refusal after 1 second leaves the wait message up for 5 more. An acceptance goes on
    // without delay.
    if (!flgCanGameBack()) co_await PauseIfHasty(*timerCanGameBack);
}

Routine ReconnectController::StartLeaveRoomResultRankingFree(ConnectResultType resultType) {
    Log::Debug("StartLeaveRoomResultRankingFree resultType:{}", EnumName(resultType));
    co_await HideDialog();
    // Only a confirmed departure leads to a new room. Any other result ends at the title.
    if (resultType == ConnectResultType::SUCCESS) co_return ChangeState(State::CONNECT_CREATE_ROOM);
    co_await Tell(SERVER_ERROR_MESSAGE);
    ChangeState(State::TO_TITLE);
}

// Sets up the room in which the computer takes the opponent's place, with the interrupted game's
// mode and rules. A failure offers no retry: its message announces the title, and the title
// follows. flgCanGameBack() stays false on this path.
Routine ReconnectController::StartConnectCreateRoom() {
    const BreakPlayData& game = BreakPlayData::instanse();
    PropertyTable properties;
    RoomProperties::SetOwnProperties(properties, game.gameMode);
    RoomProperties::SetRule(properties, game.ruleSetData.GetRoomRuleData());
    co_await Connection().CreateRoom("", RoomProperties::CreateRoomOption(properties, Constants::RECONNECT_PLAYER_NUM),
                                     {});
    if (!IsInRoom()) {
        co_await Tell(CREATE_ROOM_ERROR_MESSAGE);
        co_return ChangeState(State::TO_TITLE);
    }
    // The name comes from the live connection, so it is read while the player is in the room.
    GameBattleSaveData::instance().AddLobbyInvisibleRoomName(Realtime().roomName(), true);
    co_await Tell(game.onlineBreakPlayFlg ? CANT_GAME_BACK_RANKING_FREE_NPC_MESSAGE
                                          : CANT_GAME_BACK_RANKING_FREE_MESSAGE);
    ChangeState(State::TO_GAME);
}

Routine ReconnectController::GiveGameUp() {
    // At once, so that the others are not kept waiting while the message is read.
    co_await Connection().DisconnectCoroutine();
    co_await Tell(CANT_GAME_BACK_FRIEND_MESSAGE);
    // This is the one place in the class that drops the interrupted game. The title button and the
    // server errors leave it saved.
    BreakPlayData::instanse().Clear();
    ChangeState(State::TO_TITLE);
}

Routine ReconnectController::StartToGame() {
    // Start can lead straight here, so this puts the scene change at least a frame after it.
    co_await NextFrame();
    TransitionController::LoadLevel(Constants::SCENE_NAME_GAME);
}

Routine ReconnectController::StartToTitle() {
    // There is no dialog if Start came straight here. Otherwise its buttons are locked, as a tap
    // during the disconnect would start a second state.
    if (dialogCommon) dialogCommon->SetClickActionEnableAll(false);
    co_await Connection().DisconnectCoroutine();
    // Set before the load, so that it is in place when the title scene starts.
    TitleRequest::instance().viewTitleFlg = true;
    TransitionController::LoadLevel(Constants::SCENE_NAME_TITLE);
}

// Fills the dialog without showing it. With buttons the message moves up to 60 to clear them;
// alone it sits at 0.
void ReconnectController::SetDialog(std::string_view message, bool withButtons) {
    SetActiveAll(withButtons, buttonReconnect, buttonToTitle);
    labelDialogMsg->SetY(withButtons ? MESSAGE_OVER_BUTTONS_Y : 0);
    dialogCommon->SetMessage(message);
}

// Hiding the buttons also keeps a retry from being started twice.
void ReconnectController::ShowWaitMessageDialog() {
    SetDialog(WAIT_MSSAGE, false);
    dialogCommon->Show();
    objLoad->Show();
}

Routine ReconnectController::HideDialog() {
    objLoad->Hide();
    dialogCommon->Hide();
    // The fade is waited out, so that callers can change the text unseen.
    co_await Seconds(FADE_TIME);
}

// The message is taken by value because the routine suspends before using it, and a view could
// outlive its text. The dialog is hidden again at the end, so the next state starts from an empty
// screen.
Routine ReconnectController::Tell(std::string message, std::optional<float> closesAfter) {
    co_await HideDialog();
    SetDialog(message, false);
    if (closesAfter) dialogCommon->SetUpdateHideTimer(*closesAfter);
    co_await dialogCommon->AwaitTap(message);
    co_await HideDialog();
}

Routine ReconnectController::ShowErrorDialog() {
    co_await HideDialog();
    SetDialog(SERVER_ERROR_MESSAGE, true);
    dialogCommon->Show();
}

}  // namespace luminar
