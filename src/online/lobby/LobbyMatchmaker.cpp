/*
 * Carries out each way into a lobby or a room as a coroutine, and reduces whatever happens to the
 * single field lastOutcome. Every request takes its callback from KeepResult, and StillInLobby is
 * asked before a room is searched for, joined or opened. A successful search or join may still be
 * undone by LeaveIfBlocked. All routines write the same field, so they must run one at a time, and
 * the outcome is to be read only after the routine has ended.
 */
#include "online/lobby/LobbyMatchmaker.h"

#include "client/ConnectJsonObject.h"
#include "core/user/UserData.h"
#include "online/data/RuleSetDataManager.h"
#include "online/session/BlockCheck.h"
#include "online/session/Connection.h"

namespace luminar {
namespace {

constexpr float RETRY_WAIT_TIME = 0.25f;

PropertyTable OwnRule() {
    PropertyTable properties;
    RoomProperties::SetRule(properties, RuleSetDataManager::instance().GetRuleSetData().GetRoomRuleData());
    return properties;
}

}  // namespace

// Call it anew for each request: it resets the outcome to FAILED, so an earlier SUCCESS can't
// survive a request that brings no answer. Results not named here count as FAILED too.
PhotonConnectManager::ResultCallback LobbyMatchmaker::KeepResult() {
    lastOutcome = Outcome::FAILED;
    return Bind(this, [this](ConnectResultType result) {
        if (result == ConnectResultType::SUCCESS) lastOutcome = Outcome::SUCCESS;
        if (result == ConnectResultType::ERROR_MAX_CCU_REACHED) lastOutcome = Outcome::SERVICE_FULL;
        if (result == ConnectResultType::ERROR_DOES_NOT_EXIST) lastOutcome = Outcome::ROOM_GONE;
    });
}

bool LobbyMatchmaker::StillInLobby() {
    if (Connection().state() == PhotonConnectManager::State::IN_LOBBY) return true;
    lastOutcome = Outcome::FAILED;
    return false;
}

Routine LobbyMatchmaker::ConnectLobby() {
    co_await Connection().DisconnectCoroutine();
    co_await Connection().ConnectLobby(Constants::PHOTON_LOBBY_NAME(gameMode), KeepResult());
}

Routine LobbyMatchmaker::ConnectRandomRoom() {
    const RoomOptions wanted = RoomProperties::CreateRoomOption(OwnRule(), Constants::RANDAM_MUTCHI_MAX_PLAYER_NUM);
    // Only FAILED is tried again. The count is of retries, so a value of 2 means up to three
    // searches, at 2, 1 and 0, with two waits between them.
    for (int retryCnt = Constants::RETRY_CNT_RANDOM_JOIN; StillInLobby(); --retryCnt) {
        co_await Connection().JoinRandomRoom(wanted, KeepResult());
        if (lastOutcome != Outcome::FAILED || retryCnt == 0) break;
        co_await Seconds(RETRY_WAIT_TIME);
    }
    if (lastOutcome == Outcome::SUCCESS) co_await LeaveIfBlocked();
    // FAILED, ROOM_GONE and BLOCKED all go on to open a room of his own, whose outcome then
    // replaces them. If the connection is lost, ConnectCreateRoom notices and leaves FAILED.
    if (lastOutcome == Outcome::SUCCESS || lastOutcome == Outcome::SERVICE_FULL) co_return;
    co_await ConnectCreateRoom("", OwnRoomProperties(), Constants::RANDAM_MUTCHI_MAX_PLAYER_NUM);
}

Routine LobbyMatchmaker::ConnectJoinRoom(std::string roomName) {
    for (int retryCnt = Constants::RETRY_CNT_TARGET_JOIN; StillInLobby(); --retryCnt) {
        co_await Connection().JoinRoom(roomName, KeepResult());
        if (lastOutcome != Outcome::FAILED || retryCnt == 0) break;
        co_await Seconds(RETRY_WAIT_TIME);
    }
    // Those who have agreed on a password want to meet, whatever their block lists say.
    if (lastOutcome == Outcome::SUCCESS && gameMode != GameMode::ONLINE_PASSWORD) co_await LeaveIfBlocked();
}

Routine LobbyMatchmaker::CreateFriendRoom(std::vector<std::string> permittedUserIds) {
    // The player's own id goes on the list as well. The vector is a copy, so the caller's stays as
    // it was.
    permittedUserIds.push_back(UserData::OwnId());
    PropertyTable properties = OwnRoomProperties();
    RoomProperties::SetPermitionUserId(properties, EncodePermittedUsers(permittedUserIds));
    co_await ConnectCreateRoom("", properties, Constants::RANDAM_MUTCHI_MAX_PLAYER_MAX);
}

Routine LobbyMatchmaker::CreatePasswordRoom(std::string password) {
    PropertyTable properties = OwnRoomProperties();
    RoomProperties::SetPasswordPropertie(properties, password);
    // The password is both a property of the room and its name.
    co_await ConnectCreateRoom(password, properties, Constants::RANDAM_MUTCHI_MAX_PLAYER_MAX);
}

PropertyTable LobbyMatchmaker::OwnRoomProperties() const {
    PropertyTable properties = OwnRule();
    RoomProperties::SetOwnProperties(properties, gameMode);
    return properties;
}

Routine LobbyMatchmaker::ConnectCreateRoom(std::string roomName, PropertyTable properties, int maxPlayers) {
    if (!StillInLobby()) co_return;
    co_await Connection().CreateRoom(roomName, RoomProperties::CreateRoomOption(properties, maxPlayers), KeepResult());
    // Splits the failure in two: still in the lobby means NOT_CREATED, and otherwise StillInLobby
    // leaves FAILED. SERVICE_FULL passes through untouched.
    if (lastOutcome == Outcome::FAILED && StillInLobby()) lastOutcome = Outcome::NOT_CREATED;
}

Routine LobbyMatchmaker::LeaveIfBlocked() {
    BlockCheck check;
    co_await check.CheckBlockRoom(connectObject);
    if (!check.flgBlockRoom) co_return;
    // The connection may have changed during the check, so the room is left only if he is still in
    // it. SUCCESS can't remain after this: the outcome is BLOCKED back in the lobby, and FAILED
    // anywhere else.
    if (Connection().state() == PhotonConnectManager::State::IN_ROOM) co_await Connection().LeaveRoom();
    if (StillInLobby()) lastOutcome = Outcome::BLOCKED;
}

}  // namespace luminar
