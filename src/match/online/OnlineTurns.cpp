#include "match/online/OnlineTurns.h"

#include "core/GlobalData.h"
#include "core/user/UserData.h"
#include "match/online/GamePayloads.h"
#include "match/online/LeaveWatch.h"
#include "match/online/OnlineReady.h"
#include "match/play/TurnCycle.h"
#include "match/screen/MatchDialogs.h"
#include "online/session/PhotonGameManager.h"
#include "ui/sound/SoundManager.h"

namespace luminar {

namespace {

constexpr char BOTH_LEFT_MESSAGE[] = "両対戦者が退室したため、\n対戦を終了します。";
constexpr int GIVE_UP_WIDTH = 540;
constexpr int GIVE_UP_HEIGHT = 300;
constexpr float MUSIC_FADE_OUT_TIME = 1;

std::string GiveUpMessage(const std::string& userId, GameMode gameMode) {
    if (UserData::IsOwnId(userId)) return "投了しました。";
    const auto info = GlobalData::instance().GetUserInfo(userId);
    return (info ? info->GetUserName(gameMode) : "") + "\nは投了しました。";
}

}  // namespace

void OnlineTurns::StartGame(std::string whitePlayer) {
    whiteUserId = std::move(whitePlayer);
    answered.clear();
}

const std::string& OnlineTurns::MoverId() const {
    return match.board->currentColor == GridState::BLACK ? match.startPlayUserId : whiteUserId;
}

void OnlineTurns::UpdatePlayerWait() {
    if (match.myTurnFlg) {
        const bool opponentHasCome = match.IsWaitingGame() && pgm.GetGamePlayerNum(false) > Constants::PLAYER_NUM;
        if (opponentHasCome && Realtime().IsMaster()) return ForceEndGame("");
        // Everything else waits for the player's move.
        return pgm.Handle(ReceiveDataKey::SEND_GIVE_UP, [this](const ReceiveData& call) {
            TakeGiveUp(call);
            return true;
        });
    }
    if (Realtime().IsMaster() && StandInForAbsent()) return;

    for (const ReceivedItem& item : pgm.GetReceiveDataList(false)) {
        if (Take(*item)) pgm.RemoveReceiveData(item);
        if (host.state() != GameState::PLAYER_WAIT) return;
    }
}

bool OnlineTurns::Take(const ReceiveData& call) {
    switch (call.key) {
    case ReceiveDataKey::MOVABLE: return TakeMove(call);
    case ReceiveDataKey::SEND_GIVE_UP: TakeGiveUp(call); return true;
    case ReceiveDataKey::SEND_FORCE_END_ROUND_STATE: ForceEndGame(call.text()); return true;
    default: return false;
    }
}

/// A move of a later turn waits in the queue for its turn. One of another game is never played: the queue is emptied
/// between games.
bool OnlineTurns::TakeMove(const ReceiveData& call) {
    const ReceiveData::Move move = call.ReadMove();
    if (move.gameTransactionId != pgm.gameTransactionId || move.turn != match.board->turns) return false;
    // Only the player to move, or the master's computer for him, may make it; anybody else's never could.
    if (call.IsFromMasterOr(MoverId())) turns.ClickGrid(move.grid, false);
    return true;
}

void OnlineTurns::TakeGiveUp(const ReceiveData& call) {
    const auto [transactionId, userId] = call.ReadGiveUp();
    if (transactionId != pgm.gameTransactionId || (userId != match.startPlayUserId && userId != whiteUserId)) return;

    match.retireFlg = true;
    dialogs.CloseDialog();
    dialogs.EndWithMessage({.text = GiveUpMessage(userId, match.gameMode),
                            .width = GIVE_UP_WIDTH,
                            .height = GIVE_UP_HEIGHT,
                            .hideTime = MESSAGE_HIDE_TIME},
                           GameState::VIEW_RESULT);
    match.board->ForceSetBlackNum(userId == match.startPlayUserId ? 0 : Board::NUM_SQUARES);
    // The leave states stay until the next game: who comes back before it is told that this one is over, rather than
    // sent its start to play it alone. Nobody is waited for outside a game anyway.
}

/// True when the master has ended the game, or the computer takes the move.
bool OnlineTurns::StandInForAbsent() {
    if (pgm.HasBattlePlayers() && pgm.GetBattlePlayer1()->leaveFlg && pgm.GetBattlePlayer2()->leaveFlg) {
        pgm.SendRPCForceEndRoundScene(match.board->GetDiskNum(GridState::BLACK),
                                      match.board->GetDiskNum(GridState::WHITE), BOTH_LEFT_MESSAGE);
        ForceEndGame(BOTH_LEFT_MESSAGE);
        return true;
    }
    if (!match.onlineNpcPlayFlg && host.online().leaveWatch.StateOf(MoverId()) != PlayerLeaveState::PROXY) return false;
    match.proxyWaitTime = match.IsWaitingGame() ? 0 : Constants::AI_PROXY_WAIT_TIME();
    host.ChangeState(GameState::AI_START);
    return true;
}

void OnlineTurns::ForceEndGame(const std::string& msg) {
    SoundManager::instance().StopBgm(MUSIC_FADE_OUT_TIME);
    dialogs.CloseDialog();
    const Action reset = Bind(this, &OnlineTurns::AfterForcedEnd);
    if (msg.empty()) return reset();
    dialogs.EndWithMessage({.text = msg, .hideTime = MESSAGE_HIDE_TIME, .onClose = reset}, GameState::CHECK_STATE);
}

/// Whoever plays the next game is greeted as a newcomer.
void OnlineTurns::AfterForcedEnd() {
    match.onlineWaitNpcPlayState = WaitNpcPlay::ENDED;
    host.online().ready.WaitForNextGame(Role::WAIT);
}

void OnlineTurns::AnswerRequests() {
    pgm.Handle(ReceiveDataKey::REQ_GAME_START_DATA, [this](const auto& call) { return AnswerStartRequest(call); });
    pgm.Handle(ReceiveDataKey::REQ_GAME_DATA, [this](const auto& call) { return AnswerProgressRequest(call); });
}

bool OnlineTurns::AnswerStartRequest(const ReceiveData& call) {
    const int actor = call.number();
    // An actor who is not in the room has left it, and no newcomer is given his number: he would wait for ever.
    if (!Realtime().FindMember(actor)) return true;
    LeaveWatch& leaveWatch = host.online().leaveWatch;
    if (leaveWatch.StateOf(call.senderUserId) != PlayerLeaveState::NONE) {
        return leaveWatch.LetBack(call.senderUserId, actor);
    }
    if (match.startPlayUserId.empty()) return false;
    // Anybody but the two who play would take it for a game at its first move, wherever it stands.
    if (pgm.IsSeated(call.senderUserId) && answered.insert(actor).second) {
        pgm.SendRPCSendGameStartData(actor, StartData{pgm.gameTransactionId, match.startPlayUserId}.Encode());
    }
    return true;
}

bool OnlineTurns::AnswerProgressRequest(const ReceiveData& call) {
    // The progress names both players: while one of them is missing there is none to send, and the request waits.
    if (host.state() != GameState::PLAYER_WAIT || !pgm.HasBattlePlayers()) return false;
    if (answered.insert(call.number()).second) pgm.SendRPCProgressGameData(call.number(), GetProgressData());
    return true;
}

std::string OnlineTurns::GetProgressData() const {
    using Player = ProgressData::Player;
    return ProgressData{.start = {pgm.gameTransactionId, match.startPlayUserId},
                        .players = {Player::Of(*pgm.GetBattlePlayer1()), Player::Of(*pgm.GetBattlePlayer2())},
                        .board = *match.board,
                        .leaveStates = host.online().leaveWatch.leaveStates(),
                        .onlineWaitNpcPlayState = match.onlineWaitNpcPlayState,
                        .techniqueObject = match.techniqueObject}
        .Encode();
}

}  // namespace luminar
