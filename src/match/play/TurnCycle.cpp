/*
 * Runs the turns as steps of the host's state. A turn start first deals with a finished game or a
 * pass, and otherwise offers the moves or sets the computer thinking. A move, whether tapped,
 * drawn at random when time is up or found by the computer, goes through Play, and
 * AnimetionBoardObject picks the next state once the discs are at rest. The steps share the
 * match's flags: myTurnFlg is set when moves are offered and cleared in PLAYER_END, and between
 * the two it decides what may be touched and what is sent to the room.
 */
#include "match/play/TurnCycle.h"

#include "core/GlobalData.h"
#include "core/user/UserData.h"
#include "core/util/UIMyAnchor.h"
#include "match/online/OnlinePlay.h"
#include "match/play/ComputerPlayer.h"
#include "match/play/DailyPieces.h"
#include "match/screen/MatchDialogs.h"
#include "match/screen/MatchScreen.h"
#include "matchview/bars/GameBottomObject.h"
#include "matchview/bars/GameTimeLimitObject2.h"
#include "matchview/bars/GameTopObject.h"
#include "matchview/board/GameBoardObject.h"
#include "matchview/menu/GameMenuButton.h"
#include "online/session/RPCManager.h"
#include "platform/Application.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Panel.h"
#include "title/data/OptionData.h"
#include "ui/sound/SoundManager.h"

namespace luminar {

namespace {

constexpr char PASS_MESSAGE[] = "打てる場所がないため\nパスとなります。";
constexpr int PASS_WIDTH = 540;
constexpr int PASS_HEIGHT = 300;
/// Between the dialog and the edge of the player who passes, when two share the device. Its middle stands 190 from
/// that edge, not 150: a 300-high window there would put its frame on the screen's very edge, cut off.
constexpr int PASS_CLEARANCE = 40;
constexpr int PASS_MARGIN = PASS_HEIGHT / 2 + PASS_CLEARANCE;
/// Where somebody else is waiting.
constexpr float PASS_HIDE_TIME = 2;
/// From the tap to the next turn.
constexpr float PASS_CLOSE_TIME = 0.4f;

constexpr std::array COLORS{GridState::BLACK, GridState::WHITE};

// May be NO_TIME_LIMIT rather than a number of seconds; StartOfflineTurn and StartPlayerEnd test
// for it first.
int RuleSeconds() {
    return GlobalData::instance().selectRuleSetData.TimeLimitSeconds();
}

// A seat without a player is stored as NONE_SET_USER_ID, so a null player is not dereferenced.
std::string IdOf(const GamePlayer& player) {
    return player ? player->userId : Constants::NONE_SET_USER_ID;
}

}  // namespace

/// What the player may touch follows from the state and the dialogs, so no path can forget to give it back.
void TurnCycle::LateStep() {
    const bool covered = dialogs.IsViewCantHitBoardDialog();
    const bool playing = match.canUpdateFlg && IsTurnState(host.state()) && !covered;
    // The board needs more than the menu button does: PLAYER_WAIT and the own turn. While the
    // computer thinks, the menu can be opened but no square tapped.
    screen.boardObj->SetHitEnable(playing && host.state() == GameState::PLAYER_WAIT && match.myTurnFlg);
    screen.buttonGameMenu->SetHitEnable(playing);

    // Only two players on one device have their countdowns held while a dialog covers the board.
    // Online the clock runs on.
    if (!match.IsLocalFriend()) return;
    for (const GridState color : COLORS) {
        GameTimeLimitObject2& countdown = screen.BarOf(color).timeLimitPlayer;
        // This is repeated on each pass, not just when a dialog opens or closes, so Stop and
        // Restart must bear being called again.
        covered ? countdown.Stop() : countdown.Restart();
    }
}

void TurnCycle::Cancel() {
    // Stopping the routines comes first: a move animation left running would change the state at
    // its end. Dropping the messages does the same for a pass dialog, whose onClose would start
    // the next turn.
    StopAllRoutines();
    computer.Interrupt();
    dialogs.DropMessages();
    match.myTurnFlg = false;

    screen.banners.Hide();
    screen.boardObj->ClearCanGrid();
    // An animation may have been cut off halfway. Play has already put the move on the board, so
    // the view is redrawn from there.
    if (match.board) screen.ShowPosition(*match.board);
    for (PlayerBar* bar : std::initializer_list<PlayerBar*>{screen.objTop.get(), screen.objBottom.get()}) {
        bar->timeLimitPlayer->Hide();
        bar->HidePlayerCursor();
    }
}

GameState TurnCycle::AfterPlayer() const {
    // With two people, PLAYER_START serves both sides, and the board's currentColor tells whose
    // turn it is.
    return match.IsSolo() ? GameState::AI_START : GameState::PLAYER_START;
}

void TurnCycle::StartPlayerStart() {
    if (match.onlineFlg()) host.online().OnPlayerStart();
    // EndOrPass has then already changed the state or left that to the pass dialog, so nothing
    // more may happen here.
    if (EndOrPass(AfterPlayer())) return;

    if (match.onlineFlg()) {
        StartOnlineTurn();
    } else {
        StartOfflineTurn();
    }
    screen.BarOf(match.board->currentColor).ShowPlayerCursor();
    // Comes last because ClickGrid accepts squares from this state on; the moves, the countdown
    // and the record are ready by then.
    host.ChangeState(GameState::PLAYER_WAIT);
}

void TurnCycle::StartAIStart() {
    if (EndOrPass(GameState::PLAYER_START)) return;
    screen.BarOf(match.board->currentColor).ShowPlayerCursor();
    // StartAIEnd takes its move from computer.move(), so AI_END must not be entered before this
    // routine has found one.
    Run(computer.StartAi());
}

/// How every turn begins. True when the side to move has no move, which is then dealt with.
bool TurnCycle::EndOrPass(GameState afterPass) {
    match.playerEntoryFlg = true;
    match.canUpdateFlg = true;
    Board& board = *match.board;
    if (board.CanPlay()) return false;

    // The end is tested before the pass, so a pass is announced only in a game that goes on.
    if (board.IsGameEnd()) {
        host.ChangeState(GameState::VIEW_RESULT);
    } else {
        // The colour is handed over before Pass gives the turn away, because the dialog stands on
        // the side of the player who passes. The board passes at once, but the next state waits
        // until the dialog has closed.
        ShowPassDialog(afterPass, board.currentColor);
        board.Pass();
    }
    return true;
}

void TurnCycle::ShowPassDialog(GameState nextState, GridState passer) {
    // A hideTime of 0 waits for a tap. Against people online it is 2 seconds, so that nobody can
    // hold up the room.
    MatchDialogs::Message message{.text = PASS_MESSAGE,
                                  .width = PASS_WIDTH,
                                  .height = PASS_HEIGHT,
                                  .hideTime = match.onlineFlg() && !match.onlineNpcPlayFlg ? PASS_HIDE_TIME : 0,
                                  .closeTime = PASS_CLOSE_TIME,
                                  .onClose = [this, nextState] { host.ChangeState(nextState); }};
    if (match.IsLocalFriend()) {
        const int top = UIMyAnchor::GetTopAnchorY() - (Canvas::Height() - UIMyAnchor::GetViewHeight()) / 2;
        message.upsideDown = passer == GridState::WHITE;
        // The window stands at the passing player's edge, turned round for white. On a canvas 1136
        // high, black's middle is at 190 - 568 = -378; with a top edge at 500, white's is at 500 -
        // 190 = 310.
        message.y = message.upsideDown ? top - PASS_MARGIN : PASS_MARGIN - Canvas::Height() / 2;
    }
    PlaySe(SeType::SELECT_2);
    dialogs.Tell(std::move(message));
}

void TurnCycle::StartOfflineTurn() {
    OfferMoves();
    if (match.IsLocalFriend() && RuleSeconds() != Constants::NO_TIME_LIMIT) {
        screen.BarOf(match.board->currentColor).timeLimitPlayer->Show(TimeLimit());
    }
    // Saved with the board as it is before the player's move, so an interrupted game resumes at
    // this very turn.
    if (match.IsBinding()) SaveOfflineGame();
    if (pieces.TakeRetireOffer()) onPiecesLost();
}

void TurnCycle::StartOnlineTurn() {
    // A spectator is offered no moves and keeps no record.
    if (!OnlinePlay::IsBattlePlayer()) return;
    if (match.board->currentColor == match.MyColor()) {
        OfferMoves();
        if (!match.IsWaitingGame()) {
            // Kept for StartPlayerEnd, which runs after the move has been played: calling
            // TimeLimit() there would count the moves of the next position.
            match.counters.ruleTimeLimitValue = TimeLimit();
            screen.objBottom->timeLimitPlayer->Show(TimeLimit());
        }
    }
    // Reached on the opponent's turn too, so both battle players have a record of each turn.
    SaveOnlineGame();
}

void TurnCycle::OfferMoves() {
    const Board& board = *match.board;
    auto color =
        static_cast<PutCursorType>(OptionData::instance().GetOptionParam(OptionData::OptionType::PUT_CURSOR_TYPE));
    if (match.IsLocalFriend())
        color = board.currentColor == GridState::BLACK ? PutCursorType::BLUE : PutCursorType::RED;
    screen.boardObj->SetCanGrid(board.turns, board.GetCanMovableList(), color);
    // From here LateStep opens the board to touches, and ClickGrid treats the next move as made on
    // this device.
    match.myTurnFlg = true;
}

int TurnCycle::TimeLimit() const {
    // A single legal move gets its own limit whatever the rule says; with two or more, the rule's
    // seconds apply.
    return match.board->GetCanMovableList().size() == 1 ? Constants::TIME_LIMIT_ONE_MOVE : RuleSeconds();
}

// The daily and arcade records dereference techniqueObject, so it must exist in those modes. The
// friends' record does without it.
void TurnCycle::SaveOfflineGame() const {
    BreakPlayData& record = BreakPlayData::instanse();
    const GlobalData& global = GlobalData::instance();
    if (match.IsLocalFriend()) {
        record.SetDataLocalFriend(match.gameMode, match.startPlayUserId, match.aiLevelIndex, *match.board,
                                  global.selectRuleSetData, match.playTime, match.retry, match.playCount);
    } else if (match.gameMode == GameMode::DAILY) {
        record.SetDataDaily(match.gameMode, match.startPlayUserId, match.aiLevelIndex, *match.board, match.dailyDate,
                            *match.techniqueObject, match.retry, match.playTime, match.playCount);
    } else {
        record.SetDataArcade(match.gameMode, match.startPlayUserId, match.aiLevelIndex, *match.board,
                             global.arcadeSelectLevelIndex, *match.techniqueObject, match.retry, match.playTime,
                             match.playCount);
    }
}

void TurnCycle::SaveOnlineGame() const {
    if (match.IsWaitingGame()) return;
    const PhotonGameManager& pgm = RPCManager::instance().pgm();
    BreakPlayData::instanse().SetDataOnline({.gameMode = match.gameMode,
                                             .startPlayerId = match.startPlayUserId,
                                             .playerId1 = IdOf(pgm.GetBattlePlayer1()),
                                             .playerId2 = IdOf(pgm.GetBattlePlayer2()),
                                             .aiLevel = match.aiLevelIndex,
                                             .playCount = match.playCount,
                                             .board = match.board,
                                             .onlineRoomName = Realtime().roomName(),
                                             .onlineGameTransactionId = pgm.gameTransactionId,
                                             .onlineBreakPlayFlg = match.onlineBreakPlayFlg,
                                             .ruleSetData = GlobalData::instance().selectRuleSetData,
                                             .counters = match.counters});
}

void TurnCycle::ClickGrid(int grid, bool checkMyTurn) {
    // Leaving PLAYER_WAIT below is what makes a second tap in the same turn do nothing.
    if (host.state() != GameState::PLAYER_WAIT || (checkMyTurn && !match.myTurnFlg)) return;
    if (!match.board->CanMovable(grid)) return;

    // A spectator may read on.
    if (!match.onlineFlg() || OnlinePlay::IsBattlePlayer()) screen.banners.HideInfo();
    // myTurnFlg has to be read before PLAYER_END clears it. When it is false the move was not made
    // here, and Play does not send it to the room again.
    Play(grid, match.myTurnFlg);
    host.ChangeState(GameState::PLAYER_END);
    Run(AnimetionBoardObject(AfterPlayer()));
}

void TurnCycle::RandomClickGrid() {
    const std::vector<int> moves = match.board->GetCanMovableList();
    // An empty list is skipped, so no index is drawn from nothing. With checkMyTurn set, a timeout
    // that arrives after the turn has passed is ignored.
    if (!moves.empty()) ClickGrid(moves[Application::random().Next(std::ssize(moves))], true);
}

void TurnCycle::StartPlayerEnd() {
    // The time is read before the countdown is hidden and while myTurnFlg still tells whose move
    // it was. Turns limited to 60 and 20 seconds raise the maximum by 80; without a limit it stays
    // 0, and the result shows no share.
    if (match.onlineFlg() && match.myTurnFlg) {
        match.counters.thinkingTime += screen.objBottom->timeLimitPlayer->GetThinkingTime();
        if (RuleSeconds() != Constants::NO_TIME_LIMIT)
            match.counters.thinkingTimeMax += match.counters.ruleTimeLimitValue;
    }
    match.myTurnFlg = false;
    screen.objTop->timeLimitPlayer->Hide();
    screen.objBottom->timeLimitPlayer->Hide();
}

void TurnCycle::StartAIEnd() {
    Play(computer.move(), true);
    Run(AnimetionBoardObject(GameState::PLAYER_START));
}

/// A move that was made on this device is told to the room.
void TurnCycle::Play(int grid, bool madeHere) {
    Board& board = *match.board;
    // Movable hands the turn over, so the mover's colour is kept for the pieces and the cursor.
    const GridState putColor = board.currentColor;
    match.playerEntoryFlg = false;
    // Sent before Movable, while turns still belongs to the position that the move answers.
    if (match.onlineFlg() && madeHere) RPCManager::instance().pgm().SendRPCMovable(board.turns, grid);

    ShowTechnique(grid, putColor);
    board.Movable(grid);
    pieces.OnMove(grid, putColor);
    screen.boardObj->ClearCanGrid();
    screen.BarOf(putColor).HidePlayerCursor();
    // Online the others cannot wait for a dialog to close. Nothing in one may act on a game that is over.
    if (match.onlineFlg() && board.IsGameEnd()) dialogs.CloseDialog();
}

/// Before the move is played: its name depends on the position it answers.
void TurnCycle::ShowTechnique(int move, GridState putColor) {
    if (!match.techniqueObject) return;
    TechniqueObject& names = *match.techniqueObject;
    // Runs even with techniqueFlag off, since the offline records are written from techniqueObject
    // whatever the flag says.
    names.searchTechnique(*match.board, move);
    if (!GlobalData::instance().techniqueFlag) return;

    match.board->SetTechnique(names.showTechniqueType, names.showBookType);
    using PosType = TechniqueBanners::PosType;
    const PosType topType = match.IsLocalFriend() ? PosType::TOP_LOCAL_FRIEND : PosType::TOP_NORMAL;
    // The banner appears on the side of the player who moved.
    const bool atBottom = putColor == screen.objBottom->stoneColor();
    screen.banners.Show(atBottom ? screen.panelBottom : screen.panelTop, atBottom ? PosType::BOTTOM : topType,
                        {names.showTechniqueType, names.showBookType});
}

Routine TurnCycle::AnimetionBoardObject(GameState nextState) {
    co_await screen.boardObj->PutAnime(
        *match.board, Bind(this, [this](int black, int white) { screen.UpdateGetNum(*match.board, black, white); }));
    // On one device the game waits for a dialog: it must not end, say, while a retry is being reported as a loss.
    if (!match.onlineFlg()) co_await Until([this] { return !dialogs.IsViewCantHitBoardDialog(); });
    // nextState counts only while the game goes on. If the next side has no move, its own start
    // state finds that out and passes.
    host.ChangeState(match.board->IsGameEnd() ? GameState::VIEW_RESULT : nextState);
}

}  // namespace luminar
