/*
 * Runs the online lobby as a state machine. `Start` builds the screen and enters the first state
 * for the game mode; from then on `ChangeState` both records a state and starts its work, be it a
 * dialog, a request or a change of scene. Matchmaking goes through `Connect`, which turns the
 * matchmaker's outcome into the next state. `Step` runs beside all this, watching for a lost
 * connection and refreshing the room list during `WAIT`. Ranked play differs throughout: its
 * resting place is the rule selection, not the room list.
 */
#include "online/lobby/LobbyController.h"

#include "base/EnumName.h"
#include "base/Log.h"
#include "client/ConnectJsonObject.h"
#include "client/TransitionController.h"
#include "core/GlobalData.h"
#include "friends/InvitationDialog.h"
#include "modes/lives/ItemPurchaserManager.h"
#include "online/lobby/info/LobbyBaseInfoViewer.h"
#include "online/lobby/info/LobbyConnectWarnningDialog.h"
#include "online/lobby/members/LobbyFriendSelectDialog.h"
#include "online/lobby/password/LobbyPasswordConfirmDialog.h"
#include "online/lobby/password/LobbyPasswordInputViewer.h"
#include "online/lobby/rooms/LobbyRoomViewer.h"
#include "online/rules/RuleConfirmDialog.h"
#include "online/rules/RuleSelectOnlineDialog.h"
#include "online/session/Connection.h"
#include "online/session/GamePlayerData.h"
#include "online/session/PhotonErrorDisconnectDialog.h"
#include "online/session/Realtime.h"
#include "records/data/EventDataMaser.h"
#include "title/data/OptionData.h"
#include "title/data/TitleRequest.h"
#include "ui/dialogs/ConnectDialog.h"
#include "ui/dialogs/HelpInfoDialog.h"
#include "ui/screen/AllFadeObject.h"
#include "ui/sound/SoundManager.h"

namespace luminar {
namespace {

using Outcome = LobbyMatchmaker::Outcome;

struct MessageSize {
    int width;
    int height;
};
constexpr MessageSize DIA_COM_PASSWORD_NG_SIZE{540, 300};
constexpr MessageSize DIA_COM_ERR_CON_P_SIZE{540, 300};
constexpr MessageSize DIA_COM_BLOCK_ROOM_SIZE{600, 400};
constexpr char DIA_COM_ERR_CON_P_COMMON_MSG[] = "エラーが発生しました。\nタイトルに戻ります。";
constexpr char DIA_COM_ERR_CON_P_MAX_CCU_MSG[] =
    "現在サーバーが混み合っています\n時間をおいて接続してください。\nタイトルに戻ります。";
constexpr char DIA_COM_ERR_CON_P_CREATE_ROOM_MSG[] = "部屋の作成に失敗しました。";
constexpr char DIA_COM_ERR_CON_P_DOES_NOT_EXIST_MSG[] = "部屋がなくなっているため\n入室できませんでした。";
constexpr char FRIEND_LIST_ERROR_MSG[] = "通信エラーが発生しました。\nタイトルに戻ります。";
constexpr char PASSWORD_NG_MSG[] = "合言葉を入力してください。";
constexpr char BLOCK_ROOM_TEXT[] = "指定した部屋は終了しました。\n別の部屋に入室するか\n作成ボタンを押して下さい。";

// A life-free event lets the player in without a life.
bool HasLifeToPlay() {
    return EventDataMaser::instanse().CheckLifeFreeEvent() || GlobalData::instance().GetLifeNow() > 0;
}

}  // namespace

void LobbyController::Start() {
    gameMode = GlobalData::instance().gameMode;
    BuildScreen();
    matchmaker.emplace(gameMode, connectObject);
    roomListUpdateTime.SetZero();
    // A loss that the game has already told of would otherwise send the player back to the title before he connects.
    Connection().ClearErrorDCFlg();
    Realtime().SetLocalProperties(GamePlayerData::CreateCustomPlayerProperties());
    SoundManager::instance().PlayBgm(BgmType::ALL);
    AllFadeObject::instance().Run(Uncover());

    // The matchmaker has to exist by now, because the connecting states use it unchecked. Any mode
    // without a case of its own gets the free lobby.
    switch (gameMode) {
    case GameMode::ONLINE_RANKING: return ChangeState(State::INIT_ONLINE_RANKING);
    case GameMode::ONLINE_FRIEND: return ChangeState(State::INIT_FRIEND);
    case GameMode::ONLINE_PASSWORD: return ChangeState(State::INIT_PASSWORD);
    default: return ChangeState(State::INIT_ONLINE_FREE);
    }
}

void LobbyController::ChangeState(State next) {
    // Set before the work starts, since that work reads it: `Connect` tells by it which attempt
    // succeeded. Entering the current state again is not filtered out and repeats its work.
    state = next;
    switch (next) {
    case State::INIT: break;
    case State::INIT_ONLINE_RANKING: InitOnlineRanking(); break;
    case State::INIT_ONLINE_FREE: InitOnlineFree(); break;
    case State::INIT_FRIEND: InitFriend(); break;
    case State::INIT_PASSWORD: InitPassword(); break;
    case State::WAIT: StartWait(); break;
    case State::SELECT_FRIEND: Run(OpenDialog(dialogFriendSelect)); break;
    case State::CONNECT_GET_FRIND_LIST: Run(StartConnectGetFriendList()); break;
    case State::CONNECT_LOBBY: Run(Connect(matchmaker->ConnectLobby())); break;
    case State::CONNECT_RANDOM_ROOM: Run(Connect(matchmaker->ConnectRandomRoom())); break;
    case State::CONNECT_JOIN_ROOM: Run(Connect(matchmaker->ConnectJoinRoom(targetJoinRoomInfo.name))); break;
    case State::CONNECT_CREATE_FRIEND_ROOM:
        Run(Connect(matchmaker->CreateFriendRoom(dialogFriendSelect->GetSelectUserIds())));
        break;
    case State::CONNECT_CREATE_PASSWORD_ROOM: Run(Connect(matchmaker->CreatePasswordRoom(password))); break;
    case State::DIALOG_COMMON: Run(ShowPasswordNgDialog()); break;
    case State::DIALOG_CON_WNG: Run(OpenDialog(dialogConnectWarning)); break;
    case State::DIALOG_INVITE: Run(OpenDialog(dialogInvitation)); break;
    case State::TO_TITLE: Run(StartToTitle()); break;
    case State::TO_GAME: Run(TransitionController::LeaveTo(Constants::SCENE_NAME_GAME)); break;
    }
}

void LobbyController::Step() {
    // Not while leaving: the game tells a lost room itself, and the way to the title would be taken a second time.
    if (dialogDCErrer->active() || state == State::TO_TITLE || state == State::TO_GAME) return;
    // Checked ahead of the room list and in every state not ruled out above, so a loss is noticed
    // during a request or behind an open dialog too.
    if (Connection().errorDisconnectFlg()) return OnConnectionLost();
    // An update that comes too early, or behind a dialog, is not lost: the flag stays up until the
    // player is waiting and the interval has passed.
    if (state == State::WAIT && Connection().roomListUpdateFlg && roomListUpdateTime.isTimeOver()) SetRoomList();
}

void LobbyController::StartWait() {
    // Ranked play waits with its rule selection open; the other modes only need the dimming
    // lifted.
    if (IsRanked()) return OpenRankedRules();
    fadeObj->Undim();
}

void LobbyController::OpenRankedRules() {
    fadeObj->Undim();
    // The dialog may still be open when this is reached again, and is then left alone. Passing
    // false keeps `ShowRuleSelectDialog` from dimming the screen that was just cleared.
    if (!dialogRuleSelectOnline->active()) ShowRuleSelectDialog(true, false);
}

void LobbyController::SetRoomList() {
    // Lowering the flag and restarting the interval together limits how often the list is rebuilt,
    // however fast updates come in.
    Connection().roomListUpdateFlg = false;
    roomListUpdateTime.Set(Constants::LOBBY_LIST_UPDATE_TIME);
    // A mode without a room viewer still gets its player count.
    if (viewerRoom) viewerRoom->SetRoomList(Connection().roomList);
    viewerInfo->SetConnectPlayerNum(Realtime().playerCount());
}

Routine LobbyController::StartConnectGetFriendList() {
    fadeObj->Dim();
    // The friends come before the lobby, as the picker needs them to fill its list. If the request
    // fails, the player goes to the title without a connection being tried.
    co_await connectObject->Request(ConnectType::GET_FLIEND_LIST);
    if (connectObject->errorFlg)
        co_return co_await ShowPhotonConnectErrorDialog(FRIEND_LIST_ERROR_MSG, State::TO_TITLE);
    dialogFriendSelect->UpdateList();
    ChangeState(State::CONNECT_LOBBY);
}

Routine LobbyController::Connect(Routine attempt) {
    // The dimming outlasts the connecting notice and serves as the background of any message that
    // follows. It is lifted later, on the way into `WAIT` or the ranked rules.
    fadeObj->Dim();
    Run(dialogConnect->Show(FADE_TIME));
    co_await attempt;
    co_await dialogConnect->Hide(FADE_TIME);

    const Outcome outcome = matchmaker->outcome();
    // A room that did not take the player may be gone, or full: the list must say so at the next chance.
    if (outcome != Outcome::SUCCESS && outcome != Outcome::NOT_CREATED) Connection().roomListUpdateFlg = true;
    // A room that was not created, is gone or is blocked costs only a message and a return to
    // `WAIT`; a full service or a general failure leads to the title. For example, `ROOM_GONE`
    // raises the update flag above, shows its text and enters `WAIT`, where `Step` rebuilds the
    // list once the interval allows it.
    switch (outcome) {
    // `state` still names the attempt that was started, so nothing may change it while one is
    // under way. Joining the lobby stays on this screen; success in any other attempt means a
    // room, and so the game.
    case Outcome::SUCCESS: co_return state == State::CONNECT_LOBBY ? OnLobbyJoined() : ChangeState(State::TO_GAME);
    case Outcome::NOT_CREATED:
        co_return co_await ShowPhotonConnectErrorDialog(DIA_COM_ERR_CON_P_CREATE_ROOM_MSG, State::WAIT);
    case Outcome::ROOM_GONE:
        co_return co_await ShowPhotonConnectErrorDialog(DIA_COM_ERR_CON_P_DOES_NOT_EXIST_MSG, State::WAIT);
    case Outcome::BLOCKED:
        LobbyRoomViewer::AddBlockRoom(targetJoinRoomInfo.name);
        co_return co_await ShowBlockRoomMessageDialog();
    case Outcome::SERVICE_FULL:
        TitleRequest::instance().viewTitleFlg = true;
        co_return co_await ShowPhotonConnectErrorDialog(DIA_COM_ERR_CON_P_MAX_CCU_MSG, State::TO_TITLE);
    case Outcome::FAILED:
        TitleRequest::instance().viewTitleFlg = true;
        co_return co_await ShowPhotonConnectErrorDialog(DIA_COM_ERR_CON_P_COMMON_MSG, State::TO_TITLE);
    }
}

void LobbyController::OnLobbyJoined() {
    // Away from `WAIT` the ranked lobby's count stays as it was on joining; the others' comes with the room list.
    if (IsRanked()) viewerInfo->SetConnectPlayerNum(Realtime().playerCount());
    // The warning takes precedence. When it closes, `HideConnectWarningDialog` makes the same
    // choice between ranked rules and `WAIT` as the lines below.
    if (LobbyConnectWarnningDialog::IsDue()) return ChangeState(State::DIALOG_CON_WNG);
    // The state stays `CONNECT_LOBBY` here, which also keeps `Step` from touching the room list.
    if (IsRanked()) return OpenRankedRules();
    ChangeState(State::WAIT);
}

Routine LobbyController::ShowPhotonConnectErrorDialog(std::string msg, State nextState) {
    co_await ShowMessage(std::move(msg), DIA_COM_ERR_CON_P_SIZE.width, DIA_COM_ERR_CON_P_SIZE.height);
    ChangeState(nextState);
}

Routine LobbyController::ShowBlockRoomMessageDialog() {
    co_await ShowMessage(BLOCK_ROOM_TEXT, DIA_COM_BLOCK_ROOM_SIZE.width, DIA_COM_BLOCK_ROOM_SIZE.height);
    ChangeState(State::WAIT);
}

Routine LobbyController::ShowPasswordNgDialog() {
    co_await ShowMessage(PASSWORD_NG_MSG, DIA_COM_PASSWORD_NG_SIZE.width, DIA_COM_PASSWORD_NG_SIZE.height);
    ChangeState(State::WAIT);
}

void LobbyController::OnConnectionLost() {
    // More than dimming: the friend picker's list, in a panel above all dialogs, would be drawn over the notice, and a
    // request still under way would come back with a message of its own beside it.
    StopAllRoutines();
    // The stopped `Connect` can no longer take its notice away, so it is switched off here at
    // once, without a fade.
    dialogConnect->SetActive(false);
    ForEachPart([](CommonNGUIDialog& dialog) { dialog.Hide(); }, dialogCommon, dialogConnectWarning->dialog, dialogHelp,
                dialogRuleSelectOnline, dialogRuleConfirm, dialogInvitation, dialogFriendSelect, dialogPassConfirm);
    fadeObj->Dim();
    // Started last, since the call that stops all routines would have ended this one as well.
    Run(dialogDCErrer->Show(""));
}

void LobbyController::OnJoinRoom(const RoomInfo& room) {
    // A tap that arrives while a dialog or an attempt is under way is dropped. An accepted room is
    // kept in `targetJoinRoomInfo`, which the rule confirmation reads now and `CONNECT_JOIN_ROOM`
    // reads later.
    if (state != State::WAIT) return Log::Debug("OnJoinRoom error state:{}", EnumName(state));
    targetJoinRoomInfo = room;
    ShowRuleConfirmDialog();
}

void LobbyController::CheckPassword(std::string pass) {
    // A second press must not replace `password` while the running search still compares rooms
    // with it.
    if (passwordSearch.IsRunning()) return;
    if (pass.empty()) return ChangeState(State::DIALOG_COMMON);
    password = pass;
    // The field serves the search and, if no room is found, `CONNECT_CREATE_PASSWORD_ROOM`; the
    // option keeps a copy beyond this screen.
    OptionData::instance().SetOptionParam(OptionData::OptionType::PASSWORD, password);
    passwordSearch = Run(FindPasswordRoom());
}

Routine LobbyController::FindPasswordRoom() {
    // The service lists no room with a password: it tells of those that have this one, which become the room list.
    if (Connection().state() == PhotonConnectManager::State::IN_LOBBY) {
        PropertyTable expected;
        RoomProperties::SetPasswordPropertie(expected, password);
        // Starts as an error, so a search that ends without reporting anything counts as failed.
        auto result = PhotonConnectManager::ConnectResultType::ERROR_COMMON;
        co_await Connection().FindRooms(expected, [&](PhotonConnectManager::ConnectResultType type) { result = type; });
        // Only a lost connection, which the frame loop answers.
        if (result != PhotonConnectManager::ConnectResultType::SUCCESS) co_return;
    }

    // Wraps the answer to the password dialog, so that the dialog has faded out before the next
    // one opens.
    const auto hideThen = [this](Action next) {
        return Bind(this, &LobbyController::HideThen, dialogPassConfirm, next);
    };
    const PhotonConnectManager::RoomList& rooms = Connection().roomList;
    const auto found = std::ranges::find(
        rooms, password, [](const auto& entry) { return RoomProperties::GetPasswordPropertie(entry.second); });
    // A found room leads to confirming its rules, and the room is copied because the list may
    // change while the dialog is open. Otherwise the player goes on to choose rules himself.
    if (found != rooms.end()) {
        targetJoinRoomInfo = found->second;
        dialogPassConfirm->SetFound(password, hideThen(Bind(this, &LobbyController::ShowRuleConfirmDialog)));
    } else {
        dialogPassConfirm->SetNotFound(password,
                                       hideThen(Bind(this, &LobbyController::ShowRuleSelectDialog, true, true)));
    }
    Run(OpenDialog(dialogPassConfirm));
}

void LobbyController::ShowRuleSelectDialog(bool canGameStartButton, bool fadeFlg) {
    Log::Debug("ShowRuleSelectDialog fadeFlg:{}", fadeFlg);
    if (fadeFlg) fadeObj->Dim();
    dialogRuleSelectOnline->SetGameStartButtonActive(canGameStartButton);
    dialogRuleSelectOnline->Show();
}

void LobbyController::ShowRuleConfirmDialog() {
    // The set starts with the default rules and the room's are laid over them, so a room that does
    // not state its time limit is shown with the default.
    RuleSetData rules("");
    rules.SetRoomRuleData(RoomProperties::GetRule(targetJoinRoomInfo));
    dialogRuleConfirm->SetRuleData(rules);
    Run(OpenDialog(dialogRuleConfirm));
}

void LobbyController::ShowRuleHelpDialog(HelpIndex helpIndex) {
    dialogHelp->SetInfo(helpIndex);
    dialogHelp->Show();
}

LobbyController::State LobbyController::RoomOpeningState() const {
    // Friends have to be picked before their room can be created, so this mode takes a detour
    // through the picker. A password room is created directly, and the remaining modes look for a
    // random one.
    if (gameMode == GameMode::ONLINE_FRIEND) return State::SELECT_FRIEND;
    return gameMode == GameMode::ONLINE_PASSWORD ? State::CONNECT_CREATE_PASSWORD_ROOM : State::CONNECT_RANDOM_ROOM;
}

void LobbyController::OnClickGameStart(Ref<CommonNGUIDialog> ruleDialog, State next) {
    // Without a life `next` is dropped and the state does not change: after the purchase the
    // player has to press start again.
    if (HasLifeToPlay()) {
        ruleDialog->Hide();
        return ChangeState(next);
    }
    Run(StartShowItemDialog(ruleDialog));
}

Routine LobbyController::StartShowItemDialog(Ref<CommonNGUIDialog> ruleDialog) {
    // The flow's end brings the rule selection back, whichever rule dialog led to it (see CreateDialogs).
    co_await HideThen(ruleDialog, Bind(itemPurchaserManager.get(), &ItemPurchaserManager::Show));
}

void LobbyController::OnClickInvite() {
    // Takes the text now in the field, which may differ from the `password` last searched for.
    // Modes without the field have no viewer and skip this.
    if (viewerPassInput) dialogInvitation->SetPassword(viewerPassInput->inputValue());
    ChangeState(State::DIALOG_INVITE);
}

// Both parameters are taken by value because the routine outlives the call that started it; a
// reference could be dangling after the wait.
Routine LobbyController::HideThen(Ref<CommonNGUIDialog> dialog, Action next) {
    dialog->Hide();
    co_await Seconds(FADE_TIME);
    next();
}

Routine LobbyController::Dismiss(Ref<CommonNGUIDialog> dialog) {
    co_await CloseDialog(dialog);
    GiveBackScreen();
}

void LobbyController::GiveBackScreen() {
    // The rules may have changed, and with them the order of the rooms.
    Connection().roomListUpdateFlg = true;
    ChangeState(State::WAIT);
}

Routine LobbyController::HideConnectWarningDialog() {
    co_await CloseDialog(dialogConnectWarning);
    // Ranked play is not sent through `GiveBackScreen`, since it has no room order to renew.
    IsRanked() ? OpenRankedRules() : GiveBackScreen();
}

Routine LobbyController::StartToTitle() {
    fadeObj->SetStateHitOnly(FADE_TIME);
    dialogRuleSelectOnline->SetClickActionEnableAll(false);
    // Awaited, so that the connection is closed before the scene changes. `Step` ignores a loss
    // during `TO_TITLE`, so this intended one brings up no notice.
    co_await Connection().DisconnectCoroutine();
    co_await TransitionController::LeaveTo(Constants::SCENE_NAME_TITLE);
}

}  // namespace luminar
