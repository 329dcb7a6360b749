/*
 * Looks for a room for one more game, either any tournament room or the one just played in. The
 * steps of the connection report into result through Noting, and the routines go on by it or by
 * the connection's state. Both ways end in EnterRoom, which goes back to waiting for a game, or in
 * GiveUp, which leads to the lobby.
 */
#include "match/online/Rematch.h"

#include "client/ConnectJsonObject.h"
#include "core/GlobalData.h"
#include "match/online/OnlineEnd.h"
#include "match/online/OnlineReady.h"
#include "match/screen/MatchDialogs.h"
#include "match/screen/MatchScreen.h"
#include "online/session/RPCManager.h"

namespace luminar {

namespace {

constexpr char ERROR_MESSAGE[] = "エラーが発生しました。\nロビーに戻ります。";
constexpr char ROOM_GONE_MESSAGE[] = "部屋がなくなっているため\n再戦できません。\n\nロビーに戻ります。";

/// With the selected rules, and for two.
RoomOptions TournamentRoom(PropertyTable properties = {}) {
    RoomProperties::SetRule(properties, GlobalData::instance().selectRuleSetData.GetRoomRuleData());
    return RoomProperties::CreateRoomOption(properties, Constants::RANDAM_MUTCHI_MAX_PLAYER_NUM);
}

}  // namespace

Rematch::Rematch(MatchHost& host, const CommonParts& common)
    : OnlinePart(host, common), pcm(RPCManager::instance().pcm()), retryRoomName(Realtime().roomName()) {}

PhotonConnectManager::ResultCallback Rematch::Noting() {
    // Counts as failed until the callback says otherwise, so a step that never answers cannot pass
    // on the success of the one before.
    result = ResultType::ERROR_COMMON;
    return [this](ResultType answer) { result = answer; };
}

Routine Rematch::ConnectRematchTornament() {
    co_await host.online().end.ConnectLeavePhotonRoom();
    co_await pcm.ConnectLobby(Constants::PHOTON_LOBBY_NAME(GameMode::ONLINE_RANKING), Noting());
    if (Succeeded()) co_await pcm.JoinRandomRoom(TournamentRoom(), Noting());
    if (Succeeded()) co_await AvoidBlocked();
    // Goes by the connection's state, not by result: finding no room and leaving a blocked one can
    // both end in the lobby, and then a room is made. If the lobby was never reached, this is
    // skipped and the error is shown.
    if (pcm.state() == PhotonConnectManager::State::IN_LOBBY) co_await ConnectRematchTornamentCreateRoom();

    if (Succeeded()) {
        EnterRoom();
    } else {
        co_await GiveUp(ERROR_MESSAGE);
    }
}

Routine Rematch::ConnectRematchTornamentCreateRoom() {
    PropertyTable properties;
    RoomProperties::SetOwnProperties(properties, match.gameMode);
    co_await pcm.CreateRoom("", TournamentRoom(properties), Noting());
}

Routine Rematch::ConnectRematchPhotonRoom() {
    co_await pcm.ConnectLobby(pcm.lobbyName(), Noting());
    if (!Succeeded()) co_return co_await GiveUp(ERROR_MESSAGE);

    co_await pcm.JoinRoom(retryRoomName, Noting());
    if (Succeeded()) co_await AvoidBlocked();
    // Asked again, because AvoidBlocked may have turned a success into ERROR_DOES_NOT_EXIST.
    if (Succeeded()) {
        EnterRoom();
    } else if (result == ResultType::ERROR_DOES_NOT_EXIST) {
        co_await GiveUp(ROOM_GONE_MESSAGE, MESSAGE_HIDE_TIME);
    } else {
        const bool crowded = result == ResultType::ERROR_MAX_CCU_REACHED;
        co_await GiveUp(crowded ? Constants::ERROR_MAX_CCU_REACHED_MESSAGE : ERROR_MESSAGE, MESSAGE_HIDE_TIME);
    }
}

/// To the player such a room is one that has gone: nobody learns that he is blocked.
Routine Rematch::AvoidBlocked() {
    co_await blockCheck.CheckBlockRoom(screen.connectObject);
    if (!blockCheck.flgBlockRoom) co_return;
    if (pcm.state() == PhotonConnectManager::State::IN_ROOM) co_await pcm.LeaveRoom();
    result = ResultType::ERROR_DOES_NOT_EXIST;
}

void Rematch::EnterRoom() {
    pgm.Init();
    host.online().ready.WaitForNextGame(Role::IN_ROOM);
}

// The message is taken by value, because the routine waits for two other routines before it uses
// it.
Routine Rematch::GiveUp(std::string message, float hideTime) {
    co_await host.online().end.ConnectLeavePhotonRoom();
    co_await host.online().end.ConnectLeaveRoom();
    dialogs.EndWithMessage({.text = std::move(message), .hideTime = hideTime}, GameState::TO_LOBBY);
}

}  // namespace luminar
