/*
 * Brings a member of the room from the end of one game to the start of the next. WaitForNextGame
 * clears the last game and enters CHECK_STATE; a role as player or spectator leads on to READY, a
 * click to READY_OK, and JoinGame out to the next game. The master decides when two players are
 * ready, and the others follow once they see him in a game. The steps share match.playerSelectFlg,
 * which is true while the pairing is open.
 */
#include "match/online/OnlineReady.h"

#include "core/user/UserData.h"
#include "match/online/LeaveDialogs.h"
#include "match/online/LeaveWatch.h"
#include "match/online/OnlineStart.h"
#include "match/online/RoomMembers.h"
#include "match/play/MatchSetUp.h"
#include "match/screen/MatchScreen.h"
#include "modes/ready/GameReadyManager.h"
#include "online/session/PhotonGameManager.h"
#include "results/GameResultManager.h"
#include "ui/sound/SoundManager.h"
#include "ui/widgets/LoadAnimeObject.h"

namespace luminar {

namespace {

using Viewer = GameReadyOnlineViewer;

// An empty seat is a null player and counts as not ready, and so does a player who has left, even
// if READY_OK was the last state he had.
bool IsReady(const GamePlayer& player) {
    return player && !player->leaveFlg && static_cast<GameState>(player->GetGameState()) == GameState::READY_OK;
}

}  // namespace

void OnlineReady::Say(Viewer::State state, std::string_view message) {
    screen.managerReady->online().ChangeState(state);
    screen.managerReady->online().SetViewMsg(message);
}

bool OnlineReady::IsInReadyStates() const {
    return host.state() == GameState::READY || host.state() == GameState::READY_OK;
}

void OnlineReady::WaitForNextGame(Role role) {
    // The flag is read and cleared in one step, so a second call does not remove the computer's
    // record again.
    if (std::exchange(match.onlineNpcPlayFlg, false)) pgm.RemoveGamePlayer(Constants::NPC_USER_ID);
    if (match.IsWaitingGame()) match.onlineWaitNpcPlayState = WaitNpcPlay::ENDED;
    match.onlineBreakPlayFlg = false;
    match.reconnectFlg = false;
    match.startPlayUserId.clear();
    // The role decides whether the master treats him as a newcomer: EntoryUserList passes over
    // WAIT, but answers IN_ROOM with a new role.
    PublishRole(role);
    host.ChangeState(GameState::CHECK_STATE);

    setUp.InitBoard();
    screen.managerReady->Show();
    screen.managerResult->Hide();
}

void OnlineReady::StartCheckState() {
    host.online().start.SendPlayerCustomProperties();
    host.online().leaveWatch.Reset();
    if (Realtime().IsMaster()) pgm.ClearBattlePlayerUserId();
    match.canUpdateFlg = true;
    match.playerEntoryFlg = true;
    match.playerSelectFlg = true;
    screen.objLoad->Show();
    screen.managerReady->online().SetViewMsg(Viewer::LABEL_MSG_WAIT);
}

void OnlineReady::UpdateCheckState() {
    const GamePlayer me = pgm.MyPlayerData();
    if (!me || !(me->isPlayer() || me->isSpectator())) return;

    screen.managerReady->online().ShowDialog();
    screen.ShowBars();
    // A returning player goes straight to SET_DATA, while READY would send him through JoinGame
    // and CONNECT_GAME_START, and so report a game start to the server again.
    const bool comesBack = me->isPlayer() && !Realtime().IsMaster() && OnlinePlay::IsMasterInGame();
    host.ChangeState(comesBack ? GameState::SET_DATA : GameState::READY);
}

void OnlineReady::EntoryUserList() {
    if (!Realtime().IsMaster() || !match.playerEntoryFlg) return;
    for (const RoomMember& member : Realtime().members()) {
        const GamePlayer newcomer = pgm.GetGamePlayerFromUserId(member.userId);
        if (!newcomer || GamePlayerData::GetPlayerState(&member) != Role::IN_ROOM) continue;
        const Role role = RoleOfNewcomer(member.userId);
        newcomer->ChangeState(role, false);
        pgm.SendRPCChangePlayerState(member.actorNumber, role);
    }
}

OnlinePart::Role OnlineReady::RoleOfNewcomer(const std::string& userId) {
    // Tested first, because a player who comes back during a game could otherwise be made a
    // spectator.
    if (host.online().leaveWatch.KeepsSeatFor(userId)) {
        pgm.dicReturnRoomPlayer.Remove(userId);
        return pgm.GetBattlePlayer1() == pgm.GetGamePlayerFromUserId(userId) ? Role::PLAYER1 : Role::PLAYER2;
    }
    // With the pairing closed, a newcomer still gets WAIT if the game is a waiting one; in any
    // other game he becomes a spectator.
    return match.playerSelectFlg || match.IsWaitingGame() ? Role::WAIT : Role::SPECTATOR;
}

void OnlineReady::SelectPlayer() {
    // Outside these three states the flag is not recomputed here, so the false from StartSetData
    // lasts through the game.
    if (host.state() != GameState::CHECK_STATE && !IsInReadyStates()) return;
    if (Realtime().IsMaster() && match.playerSelectFlg) pgm.SelectBattlePlayer();
    match.playerSelectFlg = !pgm.isSetBattlePlayer();
}

void OnlineReady::CheckPlayerReady() {
    if (!Realtime().IsMaster() || !IsInReadyStates()) return;
    if (IsReady(pgm.GetBattlePlayer1()) && IsReady(pgm.GetBattlePlayer2())) JoinGame();
}

void OnlineReady::JoinGame() {
    if (!OnlinePlay::IsBattlePlayer()) return host.ChangeState(GameState::SET_DATA);
    host.online().leaveDialogs.CloseLeaveDialog();
    // The game is booked from here on, and cannot be left without losing it.
    screen.managerReady->SetHitEnable(false);
    host.ChangeState(GameState::CONNECT_GAME_START);
}

void OnlineReady::StartReady() {
    host.online().start.SendPlayerCustomProperties();
    // The next game cannot have sent anything yet, and the last one's winner has had his claim.
    pgm.ClearReceiveData();
    pgm.winnerUserId.clear();
    match.reconnectFlg = false;

    if (!OnlinePlay::IsBattlePlayer()) {
        Say(Viewer::State::SPECTOR, Viewer::LABEL_MSG_WAIT);
    } else if (pgm.isSetBattlePlayer()) {
        // Reading ENDED also resets it to NONE, so the entry message is shown once and later
        // pairings get the ordinary one. Without an opponent this branch is not reached, and the
        // value stays.
        const bool justCame = std::exchange(match.onlineWaitNpcPlayState, WaitNpcPlay::NONE) == WaitNpcPlay::ENDED;
        Say(Viewer::State::PLAYER_READY, justCame ? Viewer::LABEL_MSG_PLAYER_ENTRY : Viewer::LABEL_MSG_PLAYER_READY);
        PlaySe(SeType::START_BELL);
    } else {
        Say(Viewer::State::PLAYER_READY_CPU, Viewer::LABEL_MSG_PLAYER_NPC_READY);
    }
}

void OnlineReady::OnClickReady() {
    match.SetInitOnlineData();
    host.online().leaveDialogs.CloseLeaveDialog();
    host.ChangeState(GameState::READY_OK);
}

void OnlineReady::StartReadyOk() {
    host.online().start.SendPlayerCustomProperties();
    if (!OnlinePlay::IsBattlePlayer()) return;
    Say(Viewer::State::PLAYER_READY_OK, Viewer::LABEL_MSG_PLAYER_READY_OK);
    // Only the master deals a game: another member's game against the computer finds no game to take and falls back.
    if (!match.playerSelectFlg || !Realtime().IsMaster()) return;

    match.onlineWaitNpcPlayState = WaitNpcPlay::PLAYING;
    match.onlineNpcPlayFlg = true;
    pgm.SeatAgainstNpc();
    host.ChangeState(GameState::SET_DATA);
}

void OnlineReady::UpdateReadyOnline() {
    const bool alone = Realtime().members().size() == 1;
    if (alone && Realtime().roomOptions().maxPlayers != Constants::RANDAM_MUTCHI_MAX_PLAYER_NUM) {
        host.online().members.InitOnlineRoomCustomProperties();
    }
    host.online().members.SeatPlayers();
    if (OnlinePlay::IsBattlePlayer()) FollowPairing();
    // Comes last, so that the state set by JoinGame stands over one that FollowPairing has just
    // set.
    if (OnlinePlay::IsMasterInGame()) JoinGame();
}

/// The dialog follows the opponent as he comes, gets ready and goes.
void OnlineReady::FollowPairing() {
    Viewer& viewer = screen.managerReady->online();
    const bool unpaired = match.playerSelectFlg;
    if (unpaired && viewer.showWaitTimeFlg()) viewer.HideWaitTimer();

    // A spectator's dialog on a battle player's device means that he has only now been seated. If
    // the pairing is open, the chain below can turn PLAYER_READY into PLAYER_READY_CPU in the same
    // call.
    if (viewer.state() == Viewer::State::SPECTOR) {
        Say(Viewer::State::PLAYER_READY, Viewer::LABEL_MSG_PLAYER_READY);
        PlaySe(SeType::START_BELL);
    }
    // With the opponent gone the consent lapses, and the player has to confirm again for the next
    // one.
    if (unpaired && host.state() == GameState::READY_OK) {
        host.ChangeState(GameState::READY);
    } else if (unpaired && viewer.state() == Viewer::State::PLAYER_READY) {
        Say(Viewer::State::PLAYER_READY_CPU, Viewer::LABEL_MSG_PLAYER_NPC_READY);
    } else if (!unpaired && viewer.state() == Viewer::State::PLAYER_READY_CPU) {
        Say(Viewer::State::PLAYER_READY, Viewer::LABEL_MSG_PLAYER_ENTRY);
        PlaySe(SeType::START_BELL);
    } else if (host.state() == GameState::READY && !viewer.showWaitTimeFlg()) {
        // The timer starts only when the opponent is ready and this player is not; the test above
        // keeps it from being started again while it shows.
        if (IsReady(pgm.GetOpponentOf(UserData::OwnId()))) viewer.ShowWaitTimer();
    }
}

}  // namespace luminar
