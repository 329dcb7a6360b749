/*
 * Drives the match scene as a state machine: Start settles the mode and the first state,
 * ChangeState ends one state and enters the next, and StartState hands the work to a part. Except
 * for a recorded game, the opening routine calls StartInit, which builds the views and parts and
 * binds the buttons to them. Step runs beside this and polls the computer, adds up the play time
 * and updates the online side. All parts share one Match and one MatchScreen. Whether onlinePlay
 * holds a value decides between the online and the offline path.
 */
#include "match/GameController.h"

#include "ads/AdManagerReversi.h"
#include "client/TransitionController.h"
#include "collection/data/CollectionRequest.h"
#include "core/GlobalData.h"
#include "core/user/UserData.h"
#include "core/user/UserRecord.h"
#include "match/menu/MatchDebug.h"
#include "match/menu/MatchMenu.h"
#include "match/menu/QuitDialogs.h"
#include "match/online/LeaveDialogs.h"
#include "match/online/OnlineEnd.h"
#include "match/online/OnlineReady.h"
#include "match/online/OnlineStart.h"
#include "match/online/Rematch.h"
#include "match/online/StampsAndChat.h"
#include "match/play/ComputerPlayer.h"
#include "match/play/DailyPieces.h"
#include "match/play/MatchSetUp.h"
#include "match/play/ResultFlow.h"
#include "match/play/TurnCycle.h"
#include "match/screen/Entrance.h"
#include "match/screen/MatchDialogs.h"
#include "match/screen/RecordedGame.h"
#include "matchview/board/GameCamera.h"
#include "matchview/replay/GameRecordHistoryViewer.h"
#include "modes/data/DailyDataManager.h"
#include "modes/ready/GameReadyManager.h"
#include "online/data/GameBattleSaveData.h"
#include "online/reconnect/ReconnectController.h"
#include "online/session/RPCManager.h"
#include "platform/Application.h"
#include "platform/Clock.h"
#include "results/GameResultManager.h"
#include "ui/sound/SoundManager.h"
#include "ui/widgets/LoadAnimeObject.h"

namespace luminar {

namespace {

/// A game among friends goes on only in its room, and a daily game only in its month.
bool CanResume(const BreakPlay& record) {
    // For these two modes the room alone decides, so a record without a board still passes while
    // the player is in the room.
    if (record.gameMode == GameMode::ONLINE_FRIEND || record.gameMode == GameMode::ONLINE_PASSWORD)
        return Realtime().IsInRoom();
    // A daily record is refused when its date has no daily data, even if it holds a board.
    if (record.gameMode == GameMode::DAILY && !DailyDataManager::instance().GetDailyData(record.dailySelectDate)) {
        return false;
    }
    return record.board.has_value();
}

// Goes to the request scene when the saved list of user ids has entries, otherwise to the lobby.
const char* SceneAfterRoom() {
    const auto met = GameBattleSaveData::instance().GetParam(GameBattleSaveData::ParamType::REQUEST_VIEW_USER_ID_LIST);
    return met.empty() ? Constants::SCENE_NAME_LOBBY : Constants::SCENE_NAME_REQUEST;
}

}  // namespace

void GameController::Start() {
    Application::SetFrameRate(Constants::DEFAULT_FRAME_RATE);
    GlobalData::instance().offlineSelectColorIndex = 0;

    // This is the mode the player chose. ChooseFirstState may replace it with that of an
    // interrupted game, so everything that depends on the mode has to come after that call.
    game.gameMode = GlobalData::instance().gameMode;
    currentState = ChooseFirstState();
    if (MatchScreen::flgSizeNoneViewAd() || game.IsLocalFriend()) AdManagerReversi::instance().SetVisibleBunner(false);
    if (game.IsSolo() || game.IsLocalFriend() || game.IsAmongFriends()) game.techniqueObject.emplace();
    // Comes last because the entered state may build the parts at once, and they rely on the mode
    // and flags set above.
    StartState();
}

/// An interrupted game comes before whatever the player has chosen, and brings its own mode.
GameState GameController::ChooseFirstState() {
    GlobalData& global = GlobalData::instance();
    BreakPlayData& record = BreakPlayData::instanse();
    // Clearing also resets breakFlg, so a record that cannot be resumed falls through to the next
    // line and an ordinary start.
    if (record.breakFlg && !CanResume(record)) record.Clear();
    if (!record.breakFlg) return global.gameHistoryData ? State::INIT_VIEW_HISTORY : State::INIT;

    // Both copies of the mode change before the reconnect test, which reads game.gameMode through
    // IsAmongFriends and onlineFlg.
    game.gameMode = global.gameMode = record.gameMode;
    // The replay that was asked for goes too: kept, it would take the place of the next game that the player starts.
    global.gameHistoryData.reset();
    // A player who was refused has been given a room of his own, in which to finish against the computer.
    game.reconnectFlg = game.IsAmongFriends() || (game.onlineFlg() && ReconnectController::flgCanGameBack());
    // The record stays stored on this path. An interrupted arcade game, for example, is neither
    // among friends nor online, so reconnectFlg is false and the scene starts in INIT_BREAK_GAME.
    // A friend game sets the flag, loses its record and starts in INIT, where Open treats it as a
    // return to the room.
    if (!game.reconnectFlg) return State::INIT_BREAK_GAME;
    record.Clear();
    return State::INIT;
}

void GameController::Step() {
    // Checked before canUpdateFlg, so a lost connection is noticed even while the frame step is
    // switched off.
    if (onlinePlay && onlinePlay->leaveDialogs.CheckDisconnect()) return;
    if (!game.canUpdateFlg) return;

    // The state is read again below, so a change made during the poll already counts for this
    // frame's play time.
    if (currentState == State::AI_WAIT) computer->Poll();
    // On one device, the time that the computer takes is not the player's.
    if (IsTurnState(currentState) && (onlinePlay || currentState != State::AI_WAIT))
        game.playTime += Clock::FrameTime();
    if (onlinePlay) onlinePlay->UpdateOnline();
}

// The order matters: EndState still needs the old state in currentState, while StartState switches
// on the new one. The new state may call ChangeState again before StartState returns, so code
// added after that call could find a later state than nextState.
void GameController::ChangeState(State nextState) {
    EndState(nextState);
    currentState = nextState;
    StartState();
}

void GameController::EndState(State nextState) {
    if (currentState == State::CHECK_STATE) views.objLoad->Hide();
    // Steps within a turn, such as PLAYER_START to PLAYER_WAIT, leave the turn running;
    // PLAYER_WAIT to VIEW_RESULT cancels it. The test is a range over GameState, so the order of
    // its enumerators counts.
    if (IsTurnState(currentState) && !IsTurnState(nextState)) turns->Cancel();
}

void GameController::StartState() {
    // clang-format off
    switch (currentState) {
        case State::INIT:              Run(Open()); break;
        case State::INIT_BREAK_GAME:   Run(OpenBreakGame()); break;
        // RecordedGame is added here without StartInit, so the Refs to the other parts stay unset
        // in this mode.
        case State::INIT_VIEW_HISTORY: Run(node().Add<RecordedGame>(*this).StartInitHistory(*this)); break;
        case State::VIEW_HISTORY:      views.viewerRecordHistory->Show(); break;

        // Offline nothing happens on entry: the state waits for the ready button, which leads to
        // OnClickReady.
        case State::READY:    if (onlinePlay) online().ready.StartReady(); break;
        case State::SET_ROOM: Run(onlinePlay ? online().start.StartSetRoomOnline() : setUp->StartSetRoomOffline()); break;

        case State::PLAYER_START: turns->StartPlayerStart(); break;
        case State::PLAYER_END:   turns->StartPlayerEnd(); break;
        case State::AI_START:     turns->StartAIStart(); break;
        case State::AI_END:       turns->StartAIEnd(); break;
        case State::VIEW_RESULT:  results->StartViewResult(); break;

        // From here to LEAVE_ROOM the states call online(), which throws when onlinePlay is empty,
        // so they may be entered only in an online mode.
        case State::CHECK_STATE:               online().ready.StartCheckState(); break;
        case State::READY_OK:                  online().ready.StartReadyOk(); break;
        case State::CONNECT_GAME_START:        Run(online().start.StartConnectGameStart()); break;
        case State::SET_DATA:                  online().start.StartSetData(); break;
        case State::VIEW_COLOR:                Run(online().start.StartViewColorOnline()); break;
        case State::END_ONLINE_GAME:           Run(online().end.StartEndOnlineGame()); break;
        case State::CONNECT_REMATCH_TORNAMENT: Run(online().rematch.ConnectRematchTornament()); break;
        case State::LEAVE_ROOM:                Run(online().end.StartLeaveRoom()); break;

        case State::TO_TITLE:      Run(LeaveTo(Constants::SCENE_NAME_TITLE)); break;
        case State::TO_COLLECTION: Run(LeaveTo(Constants::SCENE_NAME_COLLECTION)); break;
        case State::TO_LOBBY:      Run(LeaveTo(SceneAfterRoom())); break;
        case State::TO_RE_CONNECT: Run(LeaveTo(Constants::SCENE_NAME_RECONNECT)); break;
        case State::TO_HISTORY:    Run(LeaveTo(Constants::SCENE_NAME_HISTORY)); break;

        // These only wait: for a move, the computer, the server or a tap.
        case State::PLAYER_WAIT: case State::AI_WAIT: case State::CONNECT_IN_ROOM: case State::VIEW_MESSAGE: break;
    }
    // clang-format on
}

// Needs the parts to exist. The state itself does not change, so leaving a turn state afterwards
// calls Cancel a second time.
void GameController::AbandonGame() {
    turns->Cancel();
    game.canUpdateFlg = false;
}

// The stage comes first because the camera's listener is bound to it, and CreateParts comes before
// the bars and managers because their callbacks point at turns, menu and results.
void GameController::StartInit() {
    SetPlayCount();
    views.CreateStage(*this, game.IsLocalFriend() ? CameraPosType::X_90 : CameraPosType::X_80);
    CreateParts();
    views.cameraGame->GetEventListner(this).onGrid = Bind(turns.get(), &TurnCycle::ClickGrid);
    views.CreateBars(game.gameMode, BarActions());

    views.CreateReadyAndResult(game.gameMode);
    views.managerReady->SetGameController({.onReady = Bind(this, &GameController::OnClickReady),
                                           .onLeave = Bind(this, &GameController::OnClickLeaveFromReadyState),
                                           .onCollection = Bind(this, &GameController::OnClickToCollection)});
    views.managerResult->SetGameController({.onNext = Bind(this, &GameController::OnClickResultNext),
                                            .onRetry = Bind(this, &GameController::OnClickResultRetry),
                                            .onBack = Bind(this, &GameController::OnClickResultBack),
                                            .onCheck = Bind(results.get(), &ResultFlow::OnClickResultCheck),
                                            .setPlayCount = Bind(this, &GameController::SetPlayCount)});

    entrance->CreateViews();
    dialogs->CreateViews();
    menu->CreateViews();
    if (onlinePlay) {
        views.CreateConnection();
        onlinePlay->CreateViews();
    } else {
        setUp->SeatPlayers(dialogs);
    }
    if (Application::IsDebugBuild()) node().Add<MatchDebug>(*this, menu).CreateViews();
}

// Parts are added in the order of their dependencies, since each constructor takes the parts it
// works with: setUp needs computer, pieces and entrance, and results needs setUp. Moving a line up
// can hand over a Ref that is not yet set. The pieces and quitting parts have no member here; the
// node holds them.
void GameController::CreateParts() {
    dialogs = node().Add<MatchDialogs>(*this);
    entrance = node().Add<Entrance>(*this);
    computer = node().Add<ComputerPlayer>(*this);
    DailyPieces& pieces = node().Add<DailyPieces>(*this);
    QuitDialogs& quitting = node().Add<QuitDialogs>(*this, dialogs, entrance);
    setUp = node().Add<MatchSetUp>(*this, computer, pieces, entrance);
    turns = node().Add<TurnCycle>(*this, dialogs, computer, pieces);
    turns->onPiecesLost = Bind(&quitting, &QuitDialogs::ShowDailyRetireDialog);
    results = node().Add<ResultFlow>(*this, dialogs, setUp, pieces);
    menu = node().Add<MatchMenu>(*this, dialogs, quitting);
    // The only place where onlinePlay gets its value, so the mode must be final by now.
    // Afterwards, testing onlinePlay tells an online match from an offline one.
    if (game.onlineFlg())
        onlinePlay.emplace(node(), *this, CommonParts{dialogs, entrance, computer, setUp, turns, menu});
}

MatchScreen::BarActions GameController::BarActions() {
    MatchScreen::BarActions actions{
        .onMenu = Bind(menu.get(), &MatchMenu::ShowMenuDialog, true),
        .onTimeUpTop = Bind(turns.get(), &TurnCycle::RandomClickGrid),
        .onTimeUpBottom = Bind(this,
                               [this] {
                                   // Only the bottom clock counts its timeouts: three of them
                                   // raise the counter from 0 to 3, while the top clock leaves it
                                   // alone. Both then go on to RandomClickGrid.
                                   ++game.counters.thinkingTimeLimitCounter;
                                   turns->RandomClickGrid();
                               }),
    };
    // Offline the stamp and chat callbacks stay empty; online the chat ones are filled only in
    // modes that allow chat.
    if (!onlinePlay) return actions;

    StampsAndChat* stamps = &onlinePlay->stamps;
    actions.onStamp = Bind(stamps, &StampsAndChat::ExecStamp);
    if (StampsAndChat::CanUseChat(game.gameMode)) {
        actions.onChatInput = Bind(stamps, &StampsAndChat::SendChat);
        actions.onChatClose = Bind(stamps, &StampsAndChat::CloseChat);
    }
    return actions;
}

Routine GameController::Open() {
    StartInit();
    if (game.reconnectFlg) {
        entrance->ShowBoard();
        const GamePlayer me = RPCManager::instance().pgm().MyPlayerData();
        // Without own player data the state change is skipped and the opening goes on.
        if (me) me->ChangeState(GamePlayerData::State::IN_ROOM, true);
    }
    views.managerReady->Show();
    views.managerReady->SetHitEnable(true);
    // A button can be pressed only once, and through the fading cover: the press must count.
    if (!onlinePlay) ChangeState(State::READY);
    co_await Uncover();
    // Offline the state has already moved past INIT, so this step serves the online modes. The
    // test also keeps a change made during the fade, such as leaving, from being overwritten.
    if (currentState == State::INIT) ChangeState(State::SET_ROOM);
}

Routine GameController::OpenBreakGame() {
    StartInit();
    // Runs before the cover is lifted, so the game is set up by the time the player sees the
    // board.
    setUp->StartBreakGame();
    co_await Uncover();
    // If the state changed during the fade, that change stands and no turn is started.
    if (currentState == State::INIT_BREAK_GAME) ChangeState(State::PLAYER_START);
}

// The scene name is taken by value, so the coroutine holds its own copy while it is suspended.
Routine GameController::LeaveTo(std::string scene) {
    // A cover that is already on is not dimmed a second time.
    if (!views.fadeObj->isFadeOn()) views.fadeObj->Dim();
    // ChangeState has already stored the target, so currentState names the destination here, not
    // the state that was left.
    if (currentState == State::TO_RE_CONNECT || currentState == State::TO_HISTORY) {
        SoundManager::instance().StopBgm(FADE_TIME);
    }
    if (currentState == State::TO_COLLECTION)
        CollectionRequest::instance().g_pageType = CollectionRequest::PageType::DAILY;
    co_await TransitionController::LeaveTo(scene);
}

void GameController::OnClickReady() {
    // A press that arrives after the state has moved on is ignored, so one game cannot be started
    // twice.
    if (currentState != State::READY) return;
    if (onlinePlay) {
        onlinePlay->ready.OnClickReady();
    } else {
        setUp->StartOfflineGame();
    }
}

void GameController::OnClickLeaveFromReadyState() {
    if (onlinePlay) {
        onlinePlay->leaveDialogs.ShowLeaveDialogFromReadyState();
    } else {
        ChangeState(State::TO_TITLE);
    }
}

// This and the next two also implement MatchHost, so a part that holds only the host can take the
// same path as the result buttons.
void GameController::OnClickResultNext() {
    results->OnClickResultNext();
}

void GameController::OnClickResultRetry() {
    results->OnClickResultRetry();
}

void GameController::OnClickResultBack() {
    results->OnClickResultBack();
}

void GameController::SetPlayCount() {
    const auto type = UserRecord::TypeOf(game.gameMode);
    // A mode without a statistics type leaves playCount as it was.
    if (type) game.playCount = UserRecord::instanse().GetData(UserData::OwnId(), *type).play;
}

}  // namespace luminar
