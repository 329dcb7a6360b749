#pragma once

#include <optional>

#include "realtime_wire/Rooms.h"

/// What the realtime client and service say to each other: one message to a binary WebSocket message.
namespace luminar::wire {

/// Where the service listens, below the backend's base address, and how an upgrade request names its player.
inline constexpr char PATH[] = "realtime";
inline constexpr char USER_ID_HEADER[] = "X-User-Id";
inline constexpr char TOKEN_HEADER[] = "X-Token";
/// The remote call that carries a line of chat, whose last argument is the line. The service relays no line that
/// holds a banned word or a character that steers or hides text.
inline constexpr char CHAT_CALL[] = "OnReceiveRPCSendMessage";
/// The longest line of chat, in UTF-16 units, that the game lets a player type, and shows of a line that it receives.
inline constexpr int LONGEST_CHAT_LINE = 10;

// From the client.

struct JoinLobby {
    std::string name;
};
struct CreateRoom {
    std::string name;  ///< Empty lets the service choose.
    RoomOptions options;
    PropertyTable memberProperties;
};
struct JoinRoom {
    std::string name;
    PropertyTable memberProperties;
};
struct JoinRandomRoom {
    std::uint8_t maxPlayers;
    PropertyTable expected;
    PropertyTable memberProperties;
};
struct LeaveRoom {};
struct PublishMember {
    PropertyTable properties;
};
struct ChangeRoom {
    RoomOptions options;
};
struct Call {
    CallTarget target;
    std::string name;
    RemoteArguments arguments;
};
struct CloseMember {
    std::int32_t actor;
};
/// Asks for the rooms whose listed properties hold all of these. It is the only way to a room with a password.
struct FindRooms {
    PropertyTable expected;
};

/// A message's place in this list is its tag on the wire: add at the end.
using ClientMessage = std::variant<JoinLobby, CreateRoom, JoinRoom, JoinRandomRoom, LeaveRoom, PublishMember,
                                   ChangeRoom, Call, CloseMember, FindRooms>;

// From the service.

struct Welcome {};
struct Farewell {
    DisconnectCause cause;
};
/// Follows whatever else answers a client's message, so that the client knows when it has heard everything.
struct Handled {};
struct LobbyJoined {
    std::int32_t playerCount;
};
struct RoomsListed {
    std::vector<RoomInfo> rooms;
};
struct PlayersCounted {
    std::int32_t playerCount;
};
struct Member {
    std::int32_t actor;
    PropertyTable properties;
};
/// The members are in the order of entry: the first is the master, the last the one who receives this.
struct RoomEntered {
    std::string name;
    RoomOptions options;
    std::vector<Member> members;
};
struct RoomRefused {
    RoomError error;
};
struct RoomLeft {};
struct RoomChanged {
    std::int32_t byActor;
    RoomOptions options;
};
struct MemberEntered {
    Member member;
};
struct MemberLeft {
    std::int32_t actor;
};
struct MemberChanged {
    std::int32_t actor;
    PropertyTable changes;
};
struct Called {
    std::int32_t sender;
    std::string name;
    RemoteArguments arguments;
};
/// The answer to `FindRooms`, oldest first: a snapshot, which later lobby news does not follow.
struct RoomsFound {
    std::vector<RoomInfo> rooms;
};

using ServiceMessage =
    std::variant<Welcome, Farewell, Handled, LobbyJoined, RoomsListed, PlayersCounted, RoomEntered, RoomRefused,
                 RoomLeft, RoomChanged, MemberEntered, MemberLeft, MemberChanged, Called, RoomsFound>;

std::string Encode(const ClientMessage& message);
std::string Encode(const ServiceMessage& message);

/// Nothing for bytes that are not exactly one message, or that hold text which is not UTF-8.
std::optional<ClientMessage> DecodeClientMessage(std::string_view bytes);
std::optional<ServiceMessage> DecodeServiceMessage(std::string_view bytes);

}  // namespace luminar::wire
