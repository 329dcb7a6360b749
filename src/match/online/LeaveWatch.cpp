/*
 * Keeps track of battle players who dropped out, and settles whether their seat is held, given to
 * the computer or cleared. Update first takes in the calls received from the room, then goes
 * through the players marked with leaveFlg, and last answers those who ask to return. Decisions
 * pass through Decide, which tells the room and then applies the state here, while other members
 * apply what the master sends. The comeback counts and the wait timer last for one turn, the rest
 * for one game.
 */
#include "match/online/LeaveWatch.h"

#include "core/GlobalData.h"
#include "core/user/UserData.h"
#include "match/online/DisconnectNotices.h"
#include "match/online/OnlineTurns.h"
#include "match/screen/MatchDialogs.h"
#include "online/session/PhotonGameManager.h"

namespace luminar {

std::string LeaveWatch::Describe() const {
    std::string text =
        fmt::format("leave:{} waitDC:{}\n", dicPlayerLeaveState.size(),
                    timecheckerOnlineWaitDC ? fmt::format("{:.1f}", timecheckerOnlineWaitDC->GetLeftTime()) : "null");
    for (const auto& [userId, state] : dicPlayerLeaveState)
        text += fmt::format("{} state:{} cnt:{}\n", userId, static_cast<int>(state), dicPlayerLeaveCnt.ValueOr(userId));
    return text;
}

void LeaveWatch::Reset() {
    dicPlayerLeaveState.Clear();
    departed.clear();
    answered.clear();
    OnPlayerStart();
}

void LeaveWatch::OnPlayerStart() {
    // Among strangers one comeback bars another, so clearing the count gives a player a new chance
    // in the next turn.
    dicPlayerLeaveCnt.Clear();
    timecheckerOnlineWaitDC.reset();
}

bool LeaveWatch::isPlayerLeaveTimming() const {
    using enum GameState;
    const GameState state = host.state();
    // These four are no turn states, yet a game is being set up or shown in them, so a seat is
    // still kept.
    return !IsTurnState(state) && state != SET_ROOM && state != CONNECT_GAME_START && state != SET_DATA &&
           state != VIEW_COLOR;
}

bool LeaveWatch::KeepsSeatFor(const std::string& userId) const {
    return !isPlayerLeaveTimming() && pgm.IsSeated(userId);
}

void LeaveWatch::Update() {
    for (const ReceivedItem& item : pgm.GetReceiveDataList(ReceiveDataKey::SEND_SET_LEAVE_STATE, true)) {
        TakeLeaveState(*item);
    }
    for (const ReceivedItem& item : pgm.GetReceiveDataList(ReceiveDataKey::SEND_LEAVE_ROOM, true)) {
        // A spectator has no seat, so his leaving is not noted.
        if (KeepsSeatFor(item->text())) departed.insert(item->text());
    }
    for (const GamePlayer& player : pgm.GetGamePlayerDataList()) {
        if (player->leaveFlg) CheckLeaver(player->userId);
    }
    if (Realtime().IsMaster()) {
        pgm.Handle(ReceiveDataKey::REQ_CAN_GAME_BACK, [this](const auto& call) { return AnswerCanGameBack(call); });
    }
    if (!pgm.GetReceiveDataList(ReceiveDataKey::SEND_LOSE_LEAVE_ROOM, true).empty()) {
        dialogs.EndWithMessage({.text = "対戦は終了しました。\n\nロビーに戻ります。"}, GameState::TO_LOBBY);
    }
}

// Three cases: the seat is kept, and the master moves it along; no seat is kept but the user is in
// the room, so the mark is lifted; or he is gone, and the master strikes him off.
void LeaveWatch::CheckLeaver(const std::string& userId) {
    if (KeepsSeatFor(userId)) {
        if (!Realtime().IsMaster()) return;
        if (StateOf(userId) == PlayerLeaveState::NONE) Decide(userId, PlayerLeaveState::WAIT);
        // Both steps can fall in one pass: a stranger who left through the menu on his own turn
        // gets WAIT on the line above and PROXY here.
        if (!match.IsAmongFriends() && IsDeadlineOver(userId)) ChooseComputer(userId);
    } else if (GamePlayerData::GetPhotonPlayerFromUserId(userId)) {
        // He is back, as a newcomer.
        pgm.GetGamePlayerFromUserId(userId)->leaveFlg = false;
        pgm.dicReturnRoomPlayer.Remove(userId);
    } else if (Realtime().IsMaster() && pgm.RemoveGamePlayer(userId)) {
        // The room is told when a record was really removed, which keeps the message from being
        // sent again on the next pass.
        pgm.SendRPCLeavePlayer(userId);
    }
}

/// Without a time limit nobody waits at all.
bool LeaveWatch::IsDeadlineOver(const std::string& userId) {
    // The wait counts on the absent player's own turn. While the opponent is to move, there is no
    // hurry.
    if (host.state() != GameState::PLAYER_WAIT || host.online().turns.MoverId() != userId) return false;
    if (!timecheckerOnlineWaitDC) {
        // Started when the absence is first seen in this turn, so the full limit runs from then,
        // whatever the player had already used. A comeback does not stop it; the next turn does.
        timecheckerOnlineWaitDC =
            TimeChecker::CreateChecker(GlobalData::instance().selectRuleSetData.TimeLimitSeconds());
    }
    return departed.contains(userId) || timecheckerOnlineWaitDC->isTimeOver();
}

void LeaveWatch::ChooseComputer(const std::string& userId) {
    // A request that comes after the player has returned, or after the computer took over, finds
    // another state and is ignored.
    if (StateOf(userId) != PlayerLeaveState::WAIT) return;
    if (Realtime().IsMaster()) {
        Decide(userId, PlayerLeaveState::PROXY);
    } else {
        pgm.SendRPCSetLeaveStateToMaster(userId, PlayerLeaveState::PROXY);
    }
}

bool LeaveWatch::AnswerCanGameBack(const ReceiveData& call) {
    const auto [userId, transactionId] = call.ReadComebackRequest();
    // An empty id of our own must be ruled out first, or it would match a request that names no
    // game.
    if (pgm.gameTransactionId.empty() || transactionId != pgm.gameTransactionId) return false;
    if (host.state() != GameState::PLAYER_WAIT && host.state() != GameState::AI_WAIT) return false;
    // He has left again, and nobody else waits for the answer.
    const RoomMember* asker = GamePlayerData::GetPhotonPlayerFromUserId(userId);
    if (!asker) return true;

    const PlayerLeaveState state = StateOf(userId);
    // Friends may return from WAIT and from PROXY. Strangers may return from WAIT with a count of
    // 0; with a count of 1, or once the computer plays, the answer is no.
    const bool mayReturn = match.IsAmongFriends()
                               ? state != PlayerLeaveState::NONE
                               : state == PlayerLeaveState::WAIT && dicPlayerLeaveCnt.ValueOr(userId) == 0;
    // The insertion succeeds the first time for an actor number. A user who joins again under a
    // new number is therefore answered again.
    if (answered.insert(asker->actorNumber).second) pgm.SendRPCSendCanGameBack(userId, mayReturn);
    return true;
}

bool LeaveWatch::LetBack(const std::string& userId, int actorNumber) {
    // The game is already decided, so there is nothing to come back to. The player is told so, and
    // his Update sends him to the lobby.
    if (host.state() == GameState::VIEW_RESULT) {
        pgm.SendRPCLosePlayerLeaveRoom(userId);
        return true;
    }
    if (host.state() != GameState::PLAYER_WAIT || !pgm.HasBattlePlayers()) return false;

    // The game goes out before the state is cleared, so the returning device has the game first
    // and then the word that he is present.
    pgm.SendRPCProgressGameData(actorNumber, host.online().turns.GetProgressData());
    ++dicPlayerLeaveCnt[userId];
    Decide(userId, PlayerLeaveState::NONE);
    return true;
}

void LeaveWatch::TakeLeaveState(const ReceiveData& call) {
    const auto [userId, state] = call.ReadLeaveState();
    // Another member's word sets nothing by itself: all he may do is ask the master for the computer.
    if (!call.fromMaster) return ChooseComputer(userId);
    // Between games the word is late, and would be carried into the next one. Who joins a game has it from the game.
    if (!isPlayerLeaveTimming()) SetLeaveState(userId, state);
}

void LeaveWatch::Decide(const std::string& userId, PlayerLeaveState state) {
    pgm.SendRPCSetLeaveState(userId, state);
    SetLeaveState(userId, state);
}

void LeaveWatch::SetLeaveStates(const LeaveStates& states) {
    Reset();
    for (const auto& [userId, state] : states) SetLeaveState(userId, state);
}

void LeaveWatch::SetLeaveState(const std::string& userId, PlayerLeaveState state) {
    const bool absent = state != PlayerLeaveState::NONE;
    if (const GamePlayer player = pgm.GetGamePlayerFromUserId(userId)) {
        // He may have dropped out again before the word of his return got here.
        player->leaveFlg = absent || !GamePlayerData::GetPhotonPlayerFromUserId(userId);
    }
    // Worked out before the map is altered, because the notice at the end still depends on it.
    const bool changed = state != StateOf(userId);
    if (changed && absent) {
        dicPlayerLeaveState.Set(userId, state);
    } else if (changed) {
        dicPlayerLeaveState.Remove(userId);
        // If he drops out again later, he must be waited for like anybody else, not treated as
        // gone for good.
        departed.erase(userId);
    }
    // Notices are for friends, during a turn, and about somebody else. The bookkeeping above has
    // to be done in any case, so this comes after it.
    if (!match.IsAmongFriends() || !IsTurnState(host.state()) || UserData::IsOwnId(userId)) return;
    if (state == PlayerLeaveState::PROXY && changed) host.online().notices.ShowDisconnectCpuDialog();
    if (state == PlayerLeaveState::NONE) host.online().notices.ShowDisconnectBackDialog();
}

}  // namespace luminar
