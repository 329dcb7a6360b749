/*
 * Turns the realtime client's events into answers to awaited requests. A request passes through
 * `Begin`, which checks and sets the state and stores a report, then calls the client and waits in
 * `AwaitAnswer`. An event ends it through `Finish`, which sets the next state and calls the
 * callback. There is one pending report at a time, held weakly here and strongly by the waiting
 * routine, so a routine that is gone gets no callback.
 */
#include "online/session/PhotonConnectManager.h"

#include "base/EnumName.h"
#include "client/ConnectJsonObject.h"
#include "core/user/UserData.h"
#include "platform/Application.h"
#include "platform/device/Device.h"

namespace luminar {

Routine PhotonConnectManager::ConnectLobby(std::string lobbyName, ResultCallback onFinish) {
    const Report report = Begin(State::DISCONNECT, State::REQUEST_CONNECT_LOBBY, onFinish);
    // Kept for `OnMatchmakingReached`, which joins the lobby by this name. The request is answered
    // once the lobby is joined, not when the connection stands.
    lastLobbyName = lobbyName;
    Realtime().Connect({
        .serverUrl = Application::options().serverUrl,
        .caFile = Application::options().caFile,
        .userId = UserData::OwnId(),
        .token = ConnectJsonObject::token(),
    });
    co_await AwaitAnswer(report);
}

Routine PhotonConnectManager::CreateRoom(std::string roomName, RoomOptions options, ResultCallback onFinish) {
    const Report report = Begin(State::IN_LOBBY, State::REQUEST_CONNECT_ROOM, onFinish);
    Realtime().CreateRoom(roomName, options);
    co_await AwaitAnswer(report);
}

Routine PhotonConnectManager::JoinRoom(std::string roomName, ResultCallback onFinish) {
    const Report report = Begin(State::IN_LOBBY, State::REQUEST_CONNECT_ROOM, onFinish);
    Realtime().JoinRoom(roomName);
    co_await AwaitAnswer(report);
}

Routine PhotonConnectManager::JoinRandomRoom(RoomOptions options, ResultCallback onFinish) {
    const Report report = Begin(State::IN_LOBBY, State::REQUEST_CONNECT_ROOM, onFinish);
    Realtime().JoinRandomRoom(options.properties, options.maxPlayers);
    co_await AwaitAnswer(report);
}

Routine PhotonConnectManager::FindRooms(PropertyTable expected, ResultCallback onFinish) {
    // The state stays IN_LOBBY, so another request may begin before the rooms are found. It
    // replaces the report, and this routine then ends without its callback being called.
    const Report report = Begin(State::IN_LOBBY, State::IN_LOBBY, onFinish);
    Realtime().FindRooms(expected);
    co_await AwaitAnswer(report);
}

Routine PhotonConnectManager::LeaveRoom(ResultCallback onFinish) {
    const Report report = Begin(State::IN_ROOM, State::REQUEST_LEAVE_ROOM, onFinish);
    Realtime().LeaveRoom();
    // `OnRoomLeft` does not answer this. The report waits for a later event that calls `Finish`,
    // such as joining the lobby again.
    co_await AwaitAnswer(report);
}

/// Always SUCCESS: once asked to disconnect, the client tells nothing but its disconnect, so no other state can come
/// before it and make the disconnect a failure.
Routine PhotonConnectManager::DisconnectCoroutine(ResultCallback onDisconnect) {
    if (current == State::IN_ROOM) co_await LeaveRoom();
    Disconnect();
    co_await Until([this] { return current != State::REQUEST_DISCONNECT; });
    onDisconnect(ConnectResultType::SUCCESS);
}

void PhotonConnectManager::Disconnect() {
    // A request under way is given up: its routine stops waiting and its callback is not called.
    pendingReport.reset();
    Realtime().Disconnect();
    // A client that is already disconnected may have no event left to send, and waiting for one
    // could last forever. Otherwise `OnDisconnected` completes the change.
    current = Realtime().state() == RealtimeClient::State::DISCONNECTED ? State::DISCONNECT : State::REQUEST_DISCONNECT;
}

void PhotonConnectManager::SetScreenSleep(bool enabled) {
    Device::SetScreenSleep(enabled);
}

// Throws before anything is changed when the state does not fit. Callers run it ahead of the
// client's call, so that even an immediate answer finds the report and the request state in place.
PhotonConnectManager::Report PhotonConnectManager::Begin(State required, State requestState, ResultCallback callback) {
    if (current != required) throw std::logic_error("state=" + EnumName(current));
    current = requestState;
    const Report report = std::make_shared<ResultCallback>(std::move(callback));
    pendingReport = report;
    return report;
}

Routine PhotonConnectManager::AwaitAnswer(Report report) {
    // Ends when the report has been taken, dropped or replaced. The routine's own copy keeps it
    // alive until then.
    co_await Until([&] { return pendingReport.lock() != report; });
}

void PhotonConnectManager::Finish(State next, ConnectResultType result) {
    current = next;
    // State and report are settled before the callback runs, so the callback may start the next
    // request. Emptying the report afterwards would lose that new one.
    if (const Report report = std::exchange(pendingReport, {}).lock()) (*report)(result);
}

void PhotonConnectManager::OnConnected() {
    connectionLost = false;
    SetScreenSleep(false);
}

void PhotonConnectManager::OnMatchmakingReached() {
    Realtime().JoinLobby(lastLobbyName);
}

void PhotonConnectManager::OnDisconnected(DisconnectCause cause) {
    const bool unasked = cause == DisconnectCause::BY_CLIENT && current != State::REQUEST_DISCONNECT;
    // A lobby lost for whatever cause is told too: nothing else would take the player out of a lobby that has gone.
    if (unasked || current == State::IN_LOBBY) connectionLost = true;
    // After every disconnect, not only the game's own: without a connection nothing needs the screen kept awake.
    SetScreenSleep(true);
    Finish(State::DISCONNECT, cause == DisconnectCause::SERVICE_FULL ? ConnectResultType::ERROR_MAX_CCU_REACHED
                                                                     : ConnectResultType::ERROR_COMMON);
}

void PhotonConnectManager::OnLobbyJoined() {
    // Rooms of an earlier lobby would otherwise stay, as `OnRoomsListed` merges changes and does
    // not replace the list.
    roomList.Clear();
    Finish(State::IN_LOBBY, ConnectResultType::SUCCESS);
}

void PhotonConnectManager::OnRoomsListed(const std::vector<RoomInfo>& rooms) {
    for (const RoomInfo& room : rooms) {
        if (room.removedFromList) {
            roomList.Remove(room.name);
        } else {
            roomList.Set(room.name, room);
        }
    }
    roomListUpdateFlg = true;
}

void PhotonConnectManager::OnPlayerCountChanged() {
    roomListUpdateFlg = true;
}

void PhotonConnectManager::OnRoomsFound(const std::vector<RoomInfo>& rooms) {
    // Unlike a listing, a search result is complete in itself and replaces what was there.
    roomList.Clear();
    for (const RoomInfo& room : rooms) roomList.Set(room.name, room);
    roomListUpdateFlg = true;
    // A request for a room may have followed, and this is not its answer.
    if (current == State::IN_LOBBY) Finish(State::IN_LOBBY, ConnectResultType::SUCCESS);
}

void PhotonConnectManager::OnRoomJoined() {
    Finish(State::IN_ROOM, ConnectResultType::SUCCESS);
}

void PhotonConnectManager::OnRoomRefused(RoomRequest request, RoomError error) {
    auto result = ConnectResultType::ERROR_COMMON;
    if (request == RoomRequest::JOIN_RANDOM) result = ConnectResultType::RANDOM_JOIN_FAILED;
    // The later test wins: a random join refused with DOES_NOT_EXIST gives ERROR_DOES_NOT_EXIST,
    // not RANDOM_JOIN_FAILED.
    if (error == RoomError::DOES_NOT_EXIST) result = ConnectResultType::ERROR_DOES_NOT_EXIST;
    Finish(State::IN_LOBBY, result);
}

void PhotonConnectManager::OnRoomLeft() {
    // After `LeaveRoom` the state is REQUEST_LEAVE_ROOM, so an exit that the game asked for does
    // not count as a loss.
    if (current == State::IN_ROOM) connectionLost = true;
}

}  // namespace luminar
