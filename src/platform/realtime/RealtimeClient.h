#pragma once

#include <memory>
#include <vector>

#include "platform/realtime/RealtimeListener.h"
#include "realtime_wire/Messages.h"

namespace luminar {

class NetworkThread;
class SocketLink;

/// Which backend to connect to, and as whom.
struct RealtimeSettings {
    std::string serverUrl;  ///< The backend's base address.
    std::string caFile;
    std::string userId;
    std::string token;
};

/// A connection to the realtime service: its lobbies, one room at a time, properties and remote calls.
///
/// It belongs to one thread. Nothing blocks; state changes and listeners are called only inside `Poll`. Every request
/// ends in a callback, at worst `OnDisconnected`, and throws `std::logic_error` in a state that does not allow it. What
/// is done inside a room does nothing outside one, since a room can be lost at any moment.
class RealtimeClient final {
public:
    enum class State {
        DISCONNECTED,
        CONNECTING,
        CONNECTED,
        JOINING_LOBBY,
        IN_LOBBY,
        JOINING_ROOM,
        IN_ROOM,
        LEAVING_ROOM,
        DISCONNECTING,
    };

    /// Without a thread to share, the client starts its own when it first connects.
    explicit RealtimeClient(std::shared_ptr<NetworkThread> thread = nullptr);
    ~RealtimeClient();

    void AddListener(RealtimeListener& listener);
    void RemoveListener(RealtimeListener& listener);

    /// Tells the listeners everything that has arrived.
    void Poll();
    /// Whether the service still owes an answer to anything, a call or a property change included.
    bool IsWaitingForService() const;
    /// Whether `Poll` has something to tell.
    bool HasNews() const;

    State state() const { return current; }
    bool IsInLobby() const { return current == State::IN_LOBBY; }
    bool IsInRoom() const { return current == State::IN_ROOM; }
    /// Everyone connected to the service, as last told in a lobby.
    int playerCount() const { return connectedPlayers; }

    void Connect(const RealtimeSettings& settings);
    /// Allowed in any state; does nothing when there is no connection to end.
    void Disconnect();
    void JoinLobby(std::string name);
    /// The service names a room whose name is empty.
    void CreateRoom(std::string name, RoomOptions options);
    void JoinRoom(std::string name);
    /// Takes the oldest room that has space, this maximum and all of these listed properties.
    void JoinRandomRoom(PropertyTable expected, std::uint8_t maxPlayers);
    /// Asks for the lobby's rooms that have all of these listed properties. A room with a password is not listed to
    /// anyone, and only this finds it, by its password.
    void FindRooms(PropertyTable expected);
    void LeaveRoom();

    /// Empty outside a room.
    const std::string& roomName() const { return joinedRoomName; }
    const RoomOptions& roomOptions() const { return joinedRoomOptions; }
    /// In the order of entry. The list and pointers into it hold until the next `Poll`.
    const std::vector<RoomMember>& members() const { return roomMembers; }
    const RoomMember* FindMember(int actorNumber) const;
    const RoomMember* master() const { return roomMembers.empty() ? nullptr : &roomMembers.front(); }
    const RoomMember& localMember() const { return local; }
    bool IsMaster() const { return master() && master()->isLocal; }

    /// Replaces the content of the local member's table and publishes it. Outside a room it travels with the next join.
    void SetLocalProperties(const PropertyTable& properties);
    /// Sends the local member's table as it stands.
    void PublishLocalProperties();
    void Call(CallTarget target, std::string name, RemoteArguments arguments = {});

    /// These two are the master's, and do nothing for another member. The change shows here at once.
    void ChangeRoom(RoomOptions options);
    void CloseConnection(int actorNumber);

private:
    void Request(State required, State next, const wire::ClientMessage& message);
    void RequestRoom(RoomRequest kind, const wire::ClientMessage& message);
    void Send(const wire::ClientMessage& message);
    void Receive(std::string_view bytes);
    void End(DisconnectCause cause);
    void ForgetRoom();
    void ReachMatchmaking();
    const RoomMember& AddMember(wire::Member member);

    void On(wire::Welcome);
    void On(wire::Farewell message);
    void On(wire::Handled);
    void On(wire::LobbyJoined message);
    void On(wire::RoomsListed message);
    void On(wire::PlayersCounted message);
    void On(wire::RoomEntered message);
    void On(wire::RoomRefused message);
    void On(wire::RoomLeft);
    void On(wire::RoomChanged message);
    void On(wire::MemberEntered message);
    void On(wire::MemberLeft message);
    void On(wire::MemberChanged message);
    void On(wire::Called message);
    void On(wire::RoomsFound message);

    template <class... Parameters, class... Arguments>
    void Tell(void (RealtimeListener::*callback)(Parameters...), const Arguments&... arguments);

    std::shared_ptr<NetworkThread> thread;
    std::unique_ptr<SocketLink> link;
    std::vector<RealtimeListener*> listeners;
    State current = State::DISCONNECTED;
    RoomRequest roomRequest = RoomRequest::JOIN;
    int unansweredMessages = 0;
    int connectedPlayers = 0;

    RoomMember local{.isLocal = true};
    std::string joinedRoomName;
    RoomOptions joinedRoomOptions;
    std::vector<RoomMember> roomMembers;
};

}  // namespace luminar
