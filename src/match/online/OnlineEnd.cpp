/*
 * Settles what follows an online game: who stays in the room, who leaves it, and what the game
 * server is told. UpdateViewResultOnline runs repeatedly while the result is shown; a battle
 * player who has not won goes on to END_ONLINE_GAME, the rest to Stay. On leaving, the realtime
 * connection is closed before the server gets its report. onlineGameResult carries the outcome
 * from the result screen to that report, which uses it up.
 */
#include "match/online/OnlineEnd.h"

#include "client/ConnectJsonObject.h"
#include "core/user/UserData.h"
#include "core/user/UserRecord.h"
#include "match/online/OnlineReady.h"
#include "match/online/RoomMembers.h"
#include "match/screen/MatchScreen.h"
#include "online/data/GameBattleSaveData.h"
#include "online/data/GameType.h"
#include "online/session/RPCManager.h"
#include "results/GameResultManager.h"
#include "ui/dialogs/ConnectDialog.h"
#include "ui/screen/FadeObject.h"

namespace luminar {

void OnlineEnd::UpdateViewResultOnline() {
    if (!screen.managerResult->isViewEnd()) return;
    onlineGameResult = Result::NONE;
    if (match.IsWaitingGame()) return host.online().ready.WaitForNextGame();
    // The computer's seat is freed before the others are awaited and before the next game is
    // prepared.
    if (match.onlineNpcPlayFlg) pgm.RemoveGamePlayer(Constants::NPC_USER_ID);

    const std::string winnerId = WinnerId();
    // In a draw the winner is the placeholder id, which is nobody's own, so both battle players
    // take this way out.
    if (OnlinePlay::IsBattlePlayer() && !UserData::IsOwnId(winnerId)) {
        onlineGameResult = winnerId == Constants::NONE_SET_USER_ID ? Result::DRAW : Result::LOSS;
        if (match.onlineRetryCanFlg) {
            GameBattleSaveData::instance().RemoveLobbyInvisibleRoomName(Realtime().roomName(), true);
        }
        host.ChangeState(GameState::END_ONLINE_GAME);
    } else if (!Realtime().IsMaster() || AwaitOthers()) {
        Stay(winnerId);
    }
}

std::string OnlineEnd::WinnerId() const {
    // The lead is seen from black: 8 gives black's user, -8 gives white's, and 0 gives the
    // placeholder id for a draw.
    const int lead = match.board->GetLead(GridState::BLACK);
    if (lead == 0) return Constants::NONE_SET_USER_ID;
    return lead > 0 ? screen.managerResult->GetUserIdBlock() : screen.managerResult->GetUserIdWhite();
}

/// True once the others have put the game behind them, or have been thrown out for taking too long.
bool OnlineEnd::AwaitOthers() {
    if (!pgm.CheckOtherAllNextPlayState()) {
        // The clock starts on the first pass that finds somebody lagging, and later passes use the
        // same one.
        if (!timecheckerOnlineResultWait) {
            timecheckerOnlineResultWait = TimeChecker::CreateChecker(Constants::GAME_RESULT_KICK_WAIT_TIME);
        }
        if (!timecheckerOnlineResultWait->isTimeOver()) return false;
        pgm.KickOtherDontNextPlayState();
    }
    // Cleared so that the wait after the next game starts from the full time.
    timecheckerOnlineResultWait.reset();
    return true;
}

void OnlineEnd::Stay(const std::string& winnerId) {
    const bool won = UserData::IsOwnId(winnerId);
    if (won) {
        onlineGameResult = Result::WIN;
    } else if (const GamePlayer winner = pgm.GetGamePlayerFromUserId(winnerId)) {
        const auto type = UserRecord::TypeOf(static_cast<GameMode>(winner->GetGameMode()));
        if (type) UserRecord::instanse().AddSeqWin(winnerId, *type);
    }
    pgm.SetWinplayer(winnerId);
    host.online().members.ChangeTargetUserRoomCustomProperties(winnerId);

    // A ranking winner left alone in the room has nobody to wait for, so he goes to the rematch
    // connection instead.
    if (won && match.gameMode == GameMode::ONLINE_RANKING && Realtime().members().size() == 1) {
        host.ChangeState(GameState::CONNECT_REMATCH_TORNAMENT);
    } else {
        host.online().ready.WaitForNextGame();
    }
}

Routine OnlineEnd::StartEndOnlineGame() {
    co_await ConnectLeavePhotonRoom();
    co_await ConnectLeaveRoom();
    BreakPlayData::instanse().Clear();
    co_await screen.managerResult->ShowLoseButton();
}

Routine OnlineEnd::StartLeaveRoom() {
    if (!screen.fadeObj->isFadeOn()) screen.fadeObj->Dim();
    // Not awaited, so the disconnect starts while the dialog is still fading in.
    Run(screen.dialogConnect->Show(FADE_TIME));
    co_await ConnectLeavePhotonRoom();
    co_await ConnectLeaveRoom();
    host.ChangeState(GameState::TO_LOBBY);
}

Routine OnlineEnd::ConnectLeavePhotonRoom() {
    co_await RPCManager::instance().pcm().DisconnectCoroutine();
    // Set anew after the connection has ended, so that the properties of the old room are not
    // carried into another.
    Realtime().SetLocalProperties(GamePlayerData::CreateCustomPlayerProperties());
    pgm.Init();
}

Routine OnlineEnd::ConnectLeaveRoom() {
    // Without a board no game was begun, and the server is told nothing.
    if (!match.board) co_return;
    if (match.menuReaveFlag && match.menuReavePlayerFlag && !match.IsWaitingGame()) {
        onlineGameResult = Result::LOSS;
        // Leaving through the menu gives up all discs: black reports 0 for himself, while white
        // reports black as holding all NUM_SQUARES.
        match.board->ForceSetBlackNum(match.MyColor() == GridState::BLACK ? 0 : Board::NUM_SQUARES);
    }
    const RequestForm form{
        {CSK_GAME_TYPE, ServerGameType(match.gameMode)},
        {CSK_STONE, match.MyColor()},
        {CSK_BLACK_NUMBER, match.board->GetDiskNum(GridState::BLACK)},
        {CSK_WHITE_NUMBER, match.board->GetDiskNum(GridState::WHITE)},
        {CSK_TURN, match.board->turns},
        // Told once: a failed rematch reports the game again, and must not count the loss twice.
        {CSK_GAME_RESULT, std::exchange(onlineGameResult, Result::NONE)},
        {CSK_CONTINUE, 0},
    };
    co_await screen.connectObject->Request(ConnectType::LEAVE_ROOM, form);
}

}  // namespace luminar
