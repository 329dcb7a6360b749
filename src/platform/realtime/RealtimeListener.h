#pragma once

#include "platform/realtime/RoomMember.h"
#include "realtime_wire/Rooms.h"

namespace luminar {

/// The three ways into a room.
enum class RoomRequest { CREATE, JOIN, JOIN_RANDOM };

/// A remote call as it arrives.
struct RemoteCall {
    std::string name;
    RemoteArguments arguments;
    RoomMember sender;  ///< Stamped by the service.
    bool fromMaster = false;
};

/// Hears a `RealtimeClient`, always from inside its `Poll`. The client's state already shows what is being told.
class RealtimeListener {
public:
    /// Once for each connection.
    virtual void OnConnected() {}
    /// A lobby may be joined: after connecting, and again after leaving a room.
    virtual void OnMatchmakingReached() {}
    virtual void OnDisconnected(DisconnectCause) {}

    virtual void OnLobbyJoined() {}
    /// First every room of the lobby, even if there is none, then the rooms that have changed.
    virtual void OnRoomsListed(const std::vector<RoomInfo>&) {}
    virtual void OnPlayerCountChanged() {}
    /// The answer to `FindRooms`: what the search found, oldest first.
    virtual void OnRoomsFound(const std::vector<RoomInfo>&) {}

    /// For a created room too, and after `OnMemberEntered` for the local member.
    virtual void OnRoomJoined() {}
    virtual void OnRoomRefused(RoomRequest, RoomError) {}
    /// Also before `OnDisconnected`, when the connection ends in a room.
    virtual void OnRoomLeft() {}
    virtual void OnRoomChanged() {}

    /// Entries and changes are told of the local member too.
    virtual void OnMemberEntered(const RoomMember&) {}
    virtual void OnMemberChanged(const RoomMember&, const PropertyTable& /*changes*/) {}
    virtual void OnMemberLeft(const RoomMember&) {}
    virtual void OnMasterSwitched(const RoomMember& /*newMaster*/) {}
    virtual void OnRemoteCall(const RemoteCall&) {}

protected:
    ~RealtimeListener() = default;
};

}  // namespace luminar
