/*
 * Keeps the state of one connection to the realtime service and turns what the network brings into
 * listener calls. A request checks the state, moves it on and sends a message through the link.
 * Answers wait in the link until Poll takes them; each goes through Receive to the On overload for
 * its type, which updates the client before it tells the listeners. A connection that ends does so
 * in End, which drops the link so that Connect is allowed again. The local member's property table
 * is shared between local and its entry in the member list.
 */
#include "platform/realtime/RealtimeClient.h"

#include <algorithm>
#include <stdexcept>

#include "base/Numbers.h"
#include "platform/realtime/SocketLink.h"

namespace luminar {

RealtimeClient::RealtimeClient(std::shared_ptr<NetworkThread> thread) : thread(std::move(thread)) {}

// Stands here because unique_ptr needs the whole SocketLink type to delete it, and the header only
// declares that type. No listener is told.
RealtimeClient::~RealtimeClient() = default;

// Only the pointer is kept, so a listener must be removed before it is destroyed.
void RealtimeClient::AddListener(RealtimeListener& listener) {
    listeners.push_back(&listener);
}

void RealtimeClient::RemoveListener(RealtimeListener& listener) {
    std::erase(listeners, &listener);
}

// Goes through a copy of the list, since a callback may add or remove listeners. One that is
// removed during the round is skipped, as it may be gone by then; one that is added hears only the
// next round.
template <class... Parameters, class... Arguments>
void RealtimeClient::Tell(void (RealtimeListener::*callback)(Parameters...), const Arguments&... arguments) {
    for (RealtimeListener* listener : std::vector(listeners)) {
        if (Holds(listeners, listener)) (listener->*callback)(arguments...);
    }
}

void RealtimeClient::Poll() {
    // The link is looked at again on each turn because handling an event can end it: it is then
    // null, or a new one if a listener has called Connect from OnDisconnected.
    while (link) {
        const auto event = link->NextEvent();
        if (!event) return;
        switch (event->kind) {
        case SocketLink::Event::Kind::MESSAGE: Receive(event->message); break;
        case SocketLink::Event::Kind::UNREACHABLE: End(DisconnectCause::CANNOT_CONNECT); break;
        case SocketLink::Event::Kind::UNAUTHORISED: End(DisconnectCause::NOT_AUTHORISED); break;
        case SocketLink::Event::Kind::CLOSED: End(DisconnectCause::CONNECTION_LOST); break;
        }
    }
}

bool RealtimeClient::IsWaitingForService() const {
    return current == State::CONNECTING || current == State::DISCONNECTING || unansweredMessages > 0;
}

bool RealtimeClient::HasNews() const {
    return link && link->HasEvent();
}

// Throws during DISCONNECTING too, because the link stays until Poll has taken its final event.
void RealtimeClient::Connect(const RealtimeSettings& settings) {
    if (link) throw std::logic_error("the realtime client is already connected");
    if (!thread) thread = StartNetworkThread();
    SocketLink::Target target{
        .url = settings.serverUrl + (settings.serverUrl.ends_with('/') ? "" : "/") + wire::PATH,
        .caFile = settings.caFile,
        .headers = {{wire::USER_ID_HEADER, settings.userId}, {wire::TOKEN_HEADER, settings.token}},
    };
    link = std::make_unique<SocketLink>(thread, std::move(target));
    local.userId = settings.userId;
    current = State::CONNECTING;
}

// Only asks the link to close. The link is kept so that its final event still reaches Poll, where
// End tells the listeners.
void RealtimeClient::Disconnect() {
    if (!link) return;
    current = State::DISCONNECTING;
    link->Close();
}

void RealtimeClient::JoinLobby(std::string name) {
    Request(State::CONNECTED, State::JOINING_LOBBY, wire::JoinLobby{std::move(name)});
}

void RealtimeClient::CreateRoom(std::string name, RoomOptions options) {
    RequestRoom(RoomRequest::CREATE, wire::CreateRoom{std::move(name), std::move(options), *local.properties});
}

void RealtimeClient::JoinRoom(std::string name) {
    RequestRoom(RoomRequest::JOIN, wire::JoinRoom{std::move(name), *local.properties});
}

void RealtimeClient::JoinRandomRoom(PropertyTable expected, std::uint8_t maxPlayers) {
    RequestRoom(RoomRequest::JOIN_RANDOM, wire::JoinRandomRoom{maxPlayers, std::move(expected), *local.properties});
}

// The state stays IN_LOBBY, so several searches can wait for their answers at once.
void RealtimeClient::FindRooms(PropertyTable expected) {
    Request(State::IN_LOBBY, State::IN_LOBBY, wire::FindRooms{std::move(expected)});
}

// The member list stays filled until the service's RoomLeft arrives, but IsInRoom is false at
// once, so calls made in between are not sent.
void RealtimeClient::LeaveRoom() {
    Request(State::IN_ROOM, State::LEAVING_ROOM, wire::LeaveRoom{});
}

const RoomMember* RealtimeClient::FindMember(int actorNumber) const {
    const auto found = std::ranges::find(roomMembers, actorNumber, &RoomMember::actorNumber);
    return found == roomMembers.end() ? nullptr : &*found;
}

void RealtimeClient::SetLocalProperties(const PropertyTable& properties) {
    *local.properties = properties;
    PublishLocalProperties();
}

void RealtimeClient::PublishLocalProperties() {
    // JOINING_ROOM counts too: the join request took the table as it was then, so a later change
    // has to follow it.
    if (IsInRoom() || current == State::JOINING_ROOM) Send(wire::PublishMember{*local.properties});
}

void RealtimeClient::Call(CallTarget target, std::string name, RemoteArguments arguments) {
    if (IsInRoom()) Send(wire::Call{target, std::move(name), std::move(arguments)});
}

void RealtimeClient::ChangeRoom(RoomOptions options) {
    if (!IsInRoom() || !IsMaster()) return;
    joinedRoomOptions = options;
    Send(wire::ChangeRoom{std::move(options)});
}

void RealtimeClient::CloseConnection(int actorNumber) {
    if (IsInRoom() && IsMaster()) Send(wire::CloseMember{actorNumber});
}

void RealtimeClient::Request(State required, State next, const wire::ClientMessage& message) {
    // Throws before the state or the count has changed, so a refused request leaves the client as
    // it was.
    if (current != required) throw std::logic_error("the realtime client's state does not allow this request");
    current = next;
    Send(message);
}

void RealtimeClient::RequestRoom(RoomRequest kind, const wire::ClientMessage& message) {
    Request(State::IN_LOBBY, State::JOINING_ROOM, message);
    // Stored only once Request has accepted, so a request that throws does not replace the kind of
    // one still under way.
    roomRequest = kind;
}

void RealtimeClient::Send(const wire::ClientMessage& message) {
    // Each message sent is owed one Handled, which takes it off again. After two sends and one
    // Handled the count is 1, and IsWaitingForService stays true.
    ++unansweredMessages;
    link->Send(wire::Encode(message));
}

void RealtimeClient::Receive(std::string_view bytes) {
    if (current == State::DISCONNECTING) return;
    auto message = wire::DecodeServiceMessage(bytes);
    if (!message) return End(DisconnectCause::PROTOCOL_VIOLATED);
    std::visit([this](auto& content) { On(std::move(content)); }, *message);
}

// The link, the state and the count are reset before OnDisconnected is told, so a listener may
// connect again from there. After Disconnect, whatever ended the link is told as BY_CLIENT.
void RealtimeClient::End(DisconnectCause cause) {
    if (current == State::DISCONNECTING) cause = DisconnectCause::BY_CLIENT;
    link.reset();
    current = State::DISCONNECTED;
    unansweredMessages = 0;
    // The member list tells whether a room was held, since the state has just been overwritten.
    if (!roomMembers.empty()) ForgetRoom();
    Tell(&RealtimeListener::OnDisconnected, cause);
}

void RealtimeClient::ForgetRoom() {
    local.actorNumber = 0;
    joinedRoomName.clear();
    joinedRoomOptions = {};
    roomMembers.clear();
    Tell(&RealtimeListener::OnRoomLeft);
}

void RealtimeClient::ReachMatchmaking() {
    if (current == State::CONNECTED) Tell(&RealtimeListener::OnMatchmakingReached);  // unless a listener has moved on
}

// The local member's entry is a copy of local that shares its table, so SetLocalProperties shows
// in the list as well. For anyone else the user id is read before the table is moved away; the
// initialisers run in the order written.
const RoomMember& RealtimeClient::AddMember(wire::Member member) {
    if (member.actor == local.actorNumber) return roomMembers.emplace_back(local);
    return roomMembers.emplace_back(RoomMember{
        .actorNumber = member.actor,
        .userId = PropertyOr<std::string>(member.properties, USER_ID_PROPERTY),
        .properties = std::make_shared<PropertyTable>(std::move(member.properties)),
    });
}

void RealtimeClient::On(wire::Welcome) {
    current = State::CONNECTED;
    Tell(&RealtimeListener::OnConnected);
    ReachMatchmaking();
}

void RealtimeClient::On(wire::Farewell message) {
    End(message.cause);
}

void RealtimeClient::On(wire::Handled) {
    --unansweredMessages;
}

void RealtimeClient::On(wire::LobbyJoined message) {
    current = State::IN_LOBBY;
    connectedPlayers = message.playerCount;
    Tell(&RealtimeListener::OnLobbyJoined);
}

void RealtimeClient::On(wire::RoomsListed message) {
    Tell(&RealtimeListener::OnRoomsListed, message.rooms);
}

void RealtimeClient::On(wire::RoomsFound message) {
    Tell(&RealtimeListener::OnRoomsFound, message.rooms);
}

void RealtimeClient::On(wire::PlayersCounted message) {
    connectedPlayers = message.playerCount;
    Tell(&RealtimeListener::OnPlayerCountChanged);
}

void RealtimeClient::On(wire::RoomEntered message) {
    if (message.members.empty()) return End(DisconnectCause::PROTOCOL_VIOLATED);
    current = State::IN_ROOM;
    joinedRoomName = std::move(message.name);
    joinedRoomOptions = std::move(message.options);
    // The newcomer is last in the list: with actors 2, 5 and 7, local becomes 7, and 2, at the
    // front, is the master. The number must be set before AddMember, which recognises the local
    // member by it.
    local.actorNumber = message.members.back().actor;
    for (wire::Member& member : message.members) AddMember(std::move(member));
    Tell(&RealtimeListener::OnMemberEntered, local);
    Tell(&RealtimeListener::OnRoomJoined);
}

void RealtimeClient::On(wire::RoomRefused message) {
    current = State::IN_LOBBY;
    // Passes a copy of the kind, because a listener may answer the refusal with another request,
    // which overwrites roomRequest while others are still to be told.
    Tell(&RealtimeListener::OnRoomRefused, RoomRequest{roomRequest}, message.error);
}

void RealtimeClient::On(wire::RoomLeft) {
    // Set before ForgetRoom tells OnRoomLeft, so that a listener can join a lobby from there;
    // ReachMatchmaking then stays silent.
    current = State::CONNECTED;
    ForgetRoom();
    ReachMatchmaking();
}

// The echo of a change made here is told but not applied: a newer change may have been made since.

void RealtimeClient::On(wire::RoomChanged message) {
    // If options A and then B are set here, the echo of A arrives when B is already in place, and
    // applying it would bring A back.
    if (message.byActor != local.actorNumber) joinedRoomOptions = std::move(message.options);
    Tell(&RealtimeListener::OnRoomChanged);
}

void RealtimeClient::On(wire::MemberChanged message) {
    const RoomMember* member = FindMember(message.actor);
    if (!member) return;
    if (!member->isLocal) MergeProperties(*member->properties, message.changes);
    Tell(&RealtimeListener::OnMemberChanged, *member, message.changes);
}

void RealtimeClient::On(wire::MemberEntered message) {
    Tell(&RealtimeListener::OnMemberEntered, AddMember(std::move(message.member)));
}

void RealtimeClient::On(wire::MemberLeft message) {
    const RoomMember* found = FindMember(message.actor);
    if (!found) return;
    const bool wasMaster = found == master();
    // Copied because the erase moves the next member into this slot. With actors 1, 3 and 4, when
    // 1 leaves, 3 comes to the front and is told as the new master.
    const RoomMember member = *found;
    roomMembers.erase(roomMembers.begin() + (found - roomMembers.data()));
    Tell(&RealtimeListener::OnMemberLeft, member);
    if (wasMaster && master()) Tell(&RealtimeListener::OnMasterSwitched, *master());
}

void RealtimeClient::On(wire::Called message) {
    const RoomMember* sender = FindMember(message.sender);
    // A call whose sender is no longer in the list is dropped, since there is no member to name
    // for it.
    if (!sender) return;
    Tell(&RealtimeListener::OnRemoteCall,
         RemoteCall{std::move(message.name), std::move(message.arguments), *sender, sender == master()});
}

}  // namespace luminar
