#include "match/online/OnlinePlay.h"

#include "core/GlobalData.h"
#include "match/online/LeaveDialogs.h"
#include "match/online/LeaveWatch.h"
#include "match/online/OnlineEnd.h"
#include "match/online/OnlineReady.h"
#include "match/online/OnlineStart.h"
#include "match/online/OnlineTurns.h"
#include "match/online/RoomMembers.h"
#include "match/online/StampsAndChat.h"
#include "online/session/RPCManager.h"
#include "platform/scene/Node.h"

namespace luminar {

OnlinePart::OnlinePart(MatchHost& host, const CommonParts& common)
    : MatchPart(host), CommonParts(common), pgm(RPCManager::instance().pgm()) {}

OnlinePlay::OnlinePlay(Node& node, MatchHost& host, const CommonParts& common)
    : host(host),
      ready(node.Add<OnlineReady>(host, common)),
      start(node.Add<OnlineStart>(host, common)),
      turns(node.Add<OnlineTurns>(host, common)),
      leaveWatch(node.Add<LeaveWatch>(host, common)),
      leaveDialogs(node.Add<LeaveDialogs>(host, common)),
      end(node.Add<OnlineEnd>(host, common)),
      members(node.Add<RoomMembers>(host, common)),
      stamps(node.Add<StampsAndChat>(host, common)) {
    RPCManager::instance().pgm().Init();
    RPCManager::instance().pchm().Init();
    if (Realtime().IsInRoom()) {
        GlobalData::instance().selectRuleSetData.SetRoomRuleData(
            RoomProperties::GetRule(RoomProperties::CurrentRoom()));
    }
}

void OnlinePlay::CreateViews() {
    leaveDialogs.CreateViews();
}

bool OnlinePlay::IsBattlePlayer() {
    const GamePlayer me = RPCManager::instance().pgm().MyPlayerData();
    return me && me->isPlayer();
}

}  // namespace luminar
