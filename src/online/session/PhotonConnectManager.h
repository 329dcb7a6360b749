#pragma once

#include <boost/describe/enum.hpp>

#include "online/session/RealtimeComponent.h"
#include "online/session/RoomProperties.h"

namespace luminar {

/// Takes the player from no connection into a lobby, into a room and back, and keeps the lobby's room list.
///
/// Each request is a routine that needs one resting state, throws "state=…" in any other, and reports once through its
/// callback before it ends. The callback goes with the routine: when that is stopped, as by a change of scene, the
/// request runs on but reports to nobody. So a callback may safely write to a local of the routine that awaits it:
///
///     auto result = ConnectResultType::ERROR_COMMON;
///     co_await pcm.JoinRoom(name, [&](ConnectResultType type) { result = type; });
class PhotonConnectManager final : public RealtimeComponent, public RoomProperties {
public:
    enum class State {
        DISCONNECT,
        REQUEST_CONNECT_LOBBY,
        IN_LOBBY,
        REQUEST_CONNECT_ROOM,
        IN_ROOM,
        REQUEST_LEAVE_ROOM,
        REQUEST_DISCONNECT,
    };
    BOOST_DESCRIBE_NESTED_ENUM(State, DISCONNECT, REQUEST_CONNECT_LOBBY, IN_LOBBY, REQUEST_CONNECT_ROOM, IN_ROOM,
                               REQUEST_LEAVE_ROOM, REQUEST_DISCONNECT)

    enum class ConnectResultType {
        SUCCESS,
        ERROR_COMMON,
        ERROR_MAX_CCU_REACHED,
        RANDOM_JOIN_FAILED,
        ERROR_DOES_NOT_EXIST
    };
    BOOST_DESCRIBE_NESTED_ENUM(ConnectResultType, SUCCESS, ERROR_COMMON, ERROR_MAX_CCU_REACHED, RANDOM_JOIN_FAILED,
                               ERROR_DOES_NOT_EXIST)

    using ResultCallback = Callback<ConnectResultType>;
    using RoomList = OrderedMap<std::string, RoomInfo>;

    /// From DISCONNECT.
    Routine ConnectLobby(std::string lobbyName, ResultCallback onFinish);
    /// From IN_LOBBY. The service names a room whose name is empty.
    Routine CreateRoom(std::string roomName, RoomOptions options, ResultCallback onFinish);
    Routine JoinRoom(std::string roomName, ResultCallback onFinish);
    Routine JoinRandomRoom(RoomOptions options, ResultCallback onFinish);
    /// From IN_LOBBY, where it stays: asks the service for the rooms with all of these listed properties, and keeps
    /// just those as the room list. A room with a password is listed to nobody, and found only so, by its password.
    Routine FindRooms(PropertyTable expected, ResultCallback onFinish);
    /// From IN_ROOM, back into the same lobby.
    Routine LeaveRoom(ResultCallback onFinish = {});
    /// From any state, by way of the lobby when in a room. A request still under way ends without its callback.
    Routine DisconnectCoroutine(ResultCallback onDisconnect = {});
    /// Disconnects without waiting.
    void Disconnect();

    State state() const { return current; }
    const std::string& lobbyName() const { return lastLobbyName; }

    /// The lobby or the room was lost without the game asking for it. A loss during a request is that request's
    /// ERROR_COMMON instead, with the state back at DISCONNECT.
    bool errorDisconnectFlg() const { return connectionLost; }
    void ClearErrorDCFlg() { connectionLost = false; }
    void DebugErrorDCFlg() { connectionLost = true; }

    const RoomList& GetRoomList() const { return roomList; }
    void SetScreenSleep(bool enabled);

    /// The lobby's rooms by name, oldest first; empty until the service has listed them.
    RoomList roomList;
    /// Raised when the list or the count of players changes. Whoever redraws them lowers it.
    bool roomListUpdateFlg = false;

private:
    /// Shared by the routine that waits, and known only weakly to the manager.
    using Report = std::shared_ptr<ResultCallback>;

    Report Begin(State required, State requestState, ResultCallback callback);
    Routine AwaitAnswer(Report report);
    void Finish(State next, ConnectResultType result);

    void OnConnected() override;
    void OnMatchmakingReached() override;
    void OnDisconnected(DisconnectCause cause) override;
    void OnLobbyJoined() override;
    void OnRoomsListed(const std::vector<RoomInfo>& rooms) override;
    void OnPlayerCountChanged() override;
    void OnRoomsFound(const std::vector<RoomInfo>& rooms) override;
    void OnRoomJoined() override;
    void OnRoomRefused(RoomRequest request, RoomError error) override;
    void OnRoomLeft() override;

    State current = State::DISCONNECT;
    std::weak_ptr<ResultCallback> pendingReport;
    std::string lastLobbyName;
    bool connectionLost = false;
};

}  // namespace luminar
