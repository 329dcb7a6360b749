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
    const bool opponentHasCome = match.IsWaitingGame() && pgm.GetGamePlayerNum(false) > Constants::PLAYER_NUM;
    if (match.myTurnFlg && opponentHasCome && Realtime().IsMaster()) return ForceEndGame("");

    for (const ReceivedItem& item : pgm.GetReceiveDataList(false)) {
        if (Take(*item)) pgm.RemoveReceiveData(item);
        if (host.state() != GameState::PLAYER_WAIT) return;
    }
    if (!match.myTurnFlg && Realtime().IsMaster()) StandInForAbsent();
}

bool OnlineTurns::Take(const ReceiveData& call) {
    switch (call.key) {
    case ReceiveDataKey::MOVABLE: return TakeMove(call);
    case ReceiveDataKey::SEND_GIVE_UP: TakeGiveUp(call); return true;
    case ReceiveDataKey::SEND_FORCE_END_ROUND_STATE:
        // The master has given the game up for lost. A player who is still in it ends it once his move is made, or
        // he would be left alone in a game that nobody else plays.
        if (match.myTurnFlg) return false;
        ForceEndGame(call.text());
        return true;
    default: return false;
    }
}

bool OnlineTurns::TakeMove(const ReceiveData& call) {
    const ReceiveData::Move move = call.ReadMove();
    if (move.gameTransactionId != pgm.gameTransactionId) return true;
    if (move.turn > match.board->turns) return false;

    if (move.turn == match.board->turns && !match.myTurnFlg && call.IsFromMasterOr(MoverId())) {
        turns.ClickGrid(move.grid, false);
    }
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
}

void OnlineTurns::StandInForAbsent() {
    if (pgm.HasBattlePlayers() && pgm.GetBattlePlayer1()->leaveFlg && pgm.GetBattlePlayer2()->leaveFlg) {
        pgm.SendRPCForceEndRoundScene(match.board->GetDiskNum(GridState::BLACK),
                                      match.board->GetDiskNum(GridState::WHITE), BOTH_LEFT_MESSAGE);
        ForceEndGame(BOTH_LEFT_MESSAGE);
    } else if (match.onlineNpcPlayFlg || host.online().leaveWatch.StateOf(MoverId()) == PlayerLeaveState::PROXY) {
        match.proxyWaitTime = match.IsWaitingGame() ? 0 : Constants::AI_PROXY_WAIT_TIME();
        host.ChangeState(GameState::AI_START);
    }
}

void OnlineTurns::ForceEndGame(const std::string& msg) {
    SoundManager::instance().StopBgm(MUSIC_FADE_OUT_TIME);
    dialogs.CloseDialog();
    const Action reset = Bind(&host.online().ready, &OnlineReady::WaitForNextGame, Role::WAIT);
    if (msg.empty()) return reset();
    dialogs.EndWithMessage({.text = msg, .hideTime = MESSAGE_HIDE_TIME, .onClose = reset}, GameState::CHECK_STATE);
}

void OnlineTurns::AnswerRequests() {
    pgm.Handle(ReceiveDataKey::REQ_GAME_START_DATA, [this](const auto& call) { return AnswerStartRequest(call); });
    pgm.Handle(ReceiveDataKey::REQ_GAME_DATA, [this](const auto& call) { return AnswerProgressRequest(call); });
}

bool OnlineTurns::AnswerStartRequest(const ReceiveData& call) {
    const int actor = call.number();
    if (!Realtime().FindMember(actor)) return true;
    LeaveWatch& leaveWatch = host.online().leaveWatch;
    if (leaveWatch.StateOf(call.senderUserId) != PlayerLeaveState::NONE) {
        return leaveWatch.LetBack(call.senderUserId, actor);
    }
    if (match.startPlayUserId.empty()) return false;
    if (pgm.IsSeated(call.senderUserId) && answered.insert(actor).second) {
        pgm.SendRPCSendGameStartData(actor, StartData{pgm.gameTransactionId, match.startPlayUserId}.Encode());
    }
    return true;
}

bool OnlineTurns::AnswerProgressRequest(const ReceiveData& call) {
    if (host.state() != GameState::PLAYER_WAIT) return false;
    if (pgm.HasBattlePlayers() && answered.insert(call.number()).second)
        pgm.SendRPCProgressGameData(call.number(), GetProgressData());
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
