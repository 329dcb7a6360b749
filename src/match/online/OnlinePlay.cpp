/*
 * Joins the parts of an online match and drives them. The constructor adds each part to the node
 * and then resets the session managers. UpdateOnline runs a common step, the one part that belongs
 * to the current state, and a second common step. The parts reach one another through
 * host.online(), and share the players and received calls through pgm.
 */
#include "match/online/OnlinePlay.h"

#include "core/GlobalData.h"
#include "match/online/DisconnectNotices.h"
#include "match/online/LeaveDialogs.h"
#include "match/online/LeaveWatch.h"
#include "match/online/OnlineEnd.h"
#include "match/online/OnlineReady.h"
#include "match/online/OnlineStart.h"
#include "match/online/OnlineTurns.h"
#include "match/online/Rematch.h"
#include "match/online/RoomMembers.h"
#include "match/online/StampsAndChat.h"
#include "online/session/RPCManager.h"
#include "platform/scene/Node.h"

namespace luminar {

OnlinePart::OnlinePart(MatchHost& host, const CommonParts& common)
    : MatchPart(host), CommonParts(common), pgm(RPCManager::instance().pgm()) {}

void OnlinePart::PublishRole(Role role) const {
    // Somebody without a player record has no role to publish, so nothing happens.
    if (const GamePlayer me = pgm.MyPlayerData()) me->ChangeState(role, true);
}

OnlinePlay::OnlinePlay(Node& node, MatchHost& host, const CommonParts& common)
    : host(host),
      ready(node.Add<OnlineReady>(host, common)),
      start(node.Add<OnlineStart>(host, common)),
      turns(node.Add<OnlineTurns>(host, common)),
      leaveWatch(node.Add<LeaveWatch>(host, common)),
      notices(node.Add<DisconnectNotices>(host, common)),
      leaveDialogs(node.Add<LeaveDialogs>(host, common)),
      end(node.Add<OnlineEnd>(host, common)),
      rematch(node.Add<Rematch>(host, common)),
      members(node.Add<RoomMembers>(host, common)),
      stamps(node.Add<StampsAndChat>(host, common)) {
    // The parts are already built when this runs, so a part's constructor must not leave anything
    // in these managers that has to last.
    RPCManager::instance().pgm().Init();
    RPCManager::instance().pchm().Init();
    // The room's rules replace the local choice. LeaveWatch, for one, takes its time limit from
    // here.
    if (Realtime().IsInRoom()) {
        GlobalData::instance().selectRuleSetData.SetRoomRuleData(
            RoomProperties::GetRule(RoomProperties::CurrentRoom()));
    }
}

void OnlinePlay::CreateViews() {
    leaveDialogs.CreateViews();
    notices.CreateViews();
    stamps.CreateViews();
}

void OnlinePlay::UpdateOnline() {
    UpdateOnlineBeforCommon();
    // Read after the common step, not before it. States not listed, such as AI_WAIT, still get
    // both common steps.
    switch (host.state()) {
    case GameState::CHECK_STATE: ready.UpdateCheckState(); break;
    case GameState::READY:
    case GameState::READY_OK: ready.UpdateReadyOnline(); break;
    case GameState::SET_DATA: start.UpdateSetData(); break;
    case GameState::PLAYER_WAIT: turns.UpdatePlayerWait(); break;
    case GameState::VIEW_RESULT: end.UpdateViewResultOnline(); break;
    default: break;
    }
    UpdateOnlineAfterCommon();
}

void OnlinePlay::UpdateOnlineBeforCommon() {
    // The list of users is brought up to date first, since choosing players and checking their
    // readiness come after it.
    ready.EntoryUserList();
    ready.SelectPlayer();
    ready.CheckPlayerReady();
    stamps.Update();
}

void OnlinePlay::UpdateOnlineAfterCommon() {
    // Absences are settled first, so the master answers requests, and the notices are updated,
    // with the leave states of this pass.
    leaveWatch.Update();
    if (Realtime().IsMaster()) turns.AnswerRequests();
    notices.Update();
    members.Update();
}

void OnlinePlay::OnPlayerStart() {
    stamps.OnPlayerStart();
    leaveWatch.OnPlayerStart();
}

bool OnlinePlay::IsMasterInGame() {
    // If the master has not published a state, INIT remains and the answer is no.
    GameState state = GameState::INIT;
    GamePlayerData::GetCustomProperties(Realtime().master(), GamePlayerData::Key::GAME_STATE, state);
    return state == GameState::SET_DATA || state == GameState::PLAYER_START || state == GameState::PLAYER_WAIT;
}

bool OnlinePlay::IsBattlePlayer() {
    const GamePlayer me = RPCManager::instance().pgm().MyPlayerData();
    // Without a record of his own, a member counts as no battle player.
    return me && me->isPlayer();
}

}  // namespace luminar
