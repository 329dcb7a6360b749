#include "server/realtime/Room.h"

#include <algorithm>

#include "base/Numbers.h"

namespace luminar::server {
namespace {

constexpr int MAX_MEMBERS = 16;
constexpr std::size_t MAX_PROPERTIES = 32;
constexpr std::size_t MAX_KEY_BYTES = 32;
constexpr std::size_t MAX_TABLE_TEXT_BYTES = 4096;
/// The actor of the changes that the service makes itself.
constexpr int SERVICE_ACTOR = 0;
constexpr const char* OWNER_PROPERTIES[] = {OWNER_ID_PROPERTY, OWNER_NAME_PROPERTY, OWNER_NAME_STATE_PROPERTY,
                                            OWNER_DEVICE_PROPERTY};

bool IsKeyAcceptable(const std::string& key) {
    return key.size() <= MAX_KEY_BYTES;
}

std::optional<RealtimeValue> PasswordOf(const RoomOptions& options) {
    const RealtimeValue* password = options.properties.Find(PASSWORD_PROPERTY);
    return password ? std::optional(*password) : std::nullopt;
}

}  // namespace

bool Room::IsAcceptable(const PropertyTable& properties) {
    std::size_t textBytes = 0;
    for (const auto& [key, value] : properties) {
        if (!IsKeyAcceptable(key)) return false;
        if (const auto* text = std::get_if<std::string>(&value)) textBytes += text->size();
    }
    return properties.size() <= MAX_PROPERTIES && textBytes <= MAX_TABLE_TEXT_BYTES;
}

bool Room::IsAcceptable(const RoomOptions& options) {
    return options.maxPlayers >= 1 && options.maxPlayers <= MAX_MEMBERS && IsAcceptable(options.properties) &&
           options.listedKeys.size() <= MAX_PROPERTIES && std::ranges::all_of(options.listedKeys, IsKeyAcceptable);
}

Player* Room::FindPlayer(int actor) const {
    const auto found = std::ranges::find(members, actor, &Member::actor);
    return found == members.end() ? nullptr : found->player;
}

std::optional<std::string> Room::OwnerId() const {
    const std::string* ownerId = FindProperty<std::string>(options.properties, OWNER_ID_PROPERTY);
    return ownerId ? std::optional(*ownerId) : std::nullopt;
}

RoomInfo Room::Listing() const {
    RoomInfo listing{roomName, options.maxPlayers, static_cast<std::uint8_t>(members.size())};
    listing.removedFromList = IsEmpty();
    for (const auto& [key, value] : options.properties) {
        if (Holds(options.listedKeys, key)) listing.properties.Set(key, value);
    }
    return listing;
}

bool Room::IsListed() const {
    return !options.properties.Contains(PASSWORD_PROPERTY);
}

bool Room::IsFoundBy(const PropertyTable& expected) const {
    if (!IsListed() && !expected.Contains(PASSWORD_PROPERTY)) return false;
    return std::ranges::all_of(expected, [&](const auto& entry) {
        const RealtimeValue* value = options.properties.Find(entry.first);
        return value && *value == entry.second && Holds(options.listedKeys, entry.first);
    });
}

bool Room::Matches(const wire::JoinRandomRoom& search) const {
    return search.maxPlayers == options.maxPlayers && IsFoundBy(search.expected);
}

std::optional<RoomError> Room::RefusalFor(const Player& player) const {
    if (members.size() >= options.maxPlayers) return RoomError::FULL;
    if (options.properties.Contains(PERMITTED_USERS_PROPERTY)) {
        const auto list = PropertyOr<std::string>(options.properties, PERMITTED_USERS_PROPERTY);
        if (!Holds(DecodePermittedUsers(list), player.userId)) return RoomError::NOT_PERMITTED;
    }
    return std::nullopt;
}

void Room::Add(Player& player, PropertyTable properties) {
    Stamp(player, properties);
    Broadcast(wire::MemberEntered{{++lastActor, properties}});
    const bool opening = members.empty();
    members.push_back({&player, lastActor, std::move(properties)});
    player.room = this;
    // An owner who comes back is shown as he is now.
    const PropertyTable before = options.properties;
    VouchForOwner(opening ? PropertyTable{} : before);
    if (!opening && options.properties != before) Broadcast(wire::RoomChanged{SERVICE_ACTOR, options}, &player);

    wire::RoomEntered entered{roomName, options};
    for (const Member& member : members) entered.members.push_back({member.actor, member.properties});
    player.Send(entered);
}

void Room::Remove(Player& player) {
    const int actor = MemberOf(player).actor;
    std::erase_if(members, [&](const Member& member) { return member.actor == actor; });
    player.room = nullptr;
    Broadcast(wire::MemberLeft{actor});
}

bool Room::Publish(const Player& player, PropertyTable properties) {
    Member& member = MemberOf(player);
    Stamp(player, properties);
    PropertyTable merged = member.properties;
    // Only the differences travel on. The master notes a new role in his copy of a member's table ahead of the member,
    // and a table that was already under way must not take that back.
    PropertyTable changes = MergeProperties(merged, properties);
    if (!IsAcceptable(merged)) return false;
    member.properties = std::move(merged);
    Broadcast(wire::MemberChanged{member.actor, std::move(changes)});
    return true;
}

bool Room::Change(const Player& master, RoomOptions changed) {
    if (PasswordOf(changed) != PasswordOf(options)) return false;
    const PropertyTable before = std::exchange(options, std::move(changed)).properties;
    VouchForOwner(before);
    Broadcast(wire::RoomChanged{MemberOf(master).actor, options});
    return true;
}

void Room::Relay(const Player& sender, wire::Call call) {
    const wire::ServiceMessage called =
        wire::Called{MemberOf(sender).actor, std::move(call.name), std::move(call.arguments)};
    switch (call.target) {
    case CallTarget::ALL: return Broadcast(called);
    case CallTarget::OTHERS: return Broadcast(called, &sender);
    case CallTarget::MASTER: return members.front().player->Send(called);
    }
}

bool Room::Restamp(const Player& player) {
    if (player.room == this) {
        Member& member = MemberOf(player);
        PropertyTable stamp;
        Stamp(player, stamp);
        if (PropertyTable changes = MergeProperties(member.properties, stamp); !changes.empty()) {
            Broadcast(wire::MemberChanged{member.actor, std::move(changes)});
        }
    }
    return RestampOwner(player.userId, player.identity);
}

bool Room::RestampOwner(const std::string& userId, const Identity& identity) {
    if (OwnerId() != userId) return false;
    const PropertyTable before = options.properties;
    WriteOwner(identity);
    if (options.properties == before) return false;
    Broadcast(wire::RoomChanged{SERVICE_ACTOR, options});
    return true;
}

Room::Member& Room::MemberOf(const Player& player) {
    return *std::ranges::find(members, &player, &Member::player);
}

void Room::Stamp(const Player& player, PropertyTable& properties) {
    properties.Set(USER_ID_PROPERTY, player.userId);
    properties.Set(USER_NAME_PROPERTY, player.identity.name);
}

void Room::VouchForOwner(const PropertyTable& before) {
    const std::string* ownerId = FindProperty<std::string>(options.properties, OWNER_ID_PROPERTY);
    const auto owner = std::ranges::find_if(
        members, [&](const Member& member) { return ownerId && member.player->userId == *ownerId; });
    if (owner != members.end()) return WriteOwner(owner->player->identity);
    const bool named = options.properties.Contains(OWNER_ID_PROPERTY);
    for (const char* key : OWNER_PROPERTIES) {
        if (const RealtimeValue* kept = named ? before.Find(key) : nullptr) {
            options.properties.Set(key, *kept);
        } else {
            options.properties.Remove(key);
        }
    }
}

void Room::WriteOwner(const Identity& owner) {
    options.properties.Set(OWNER_NAME_PROPERTY, owner.name);
    options.properties.Set(OWNER_NAME_STATE_PROPERTY, owner.nameState);
    options.properties.Set(OWNER_DEVICE_PROPERTY, owner.device);
}

void Room::Broadcast(const wire::ServiceMessage& message, const Player* except) const {
    const Packet packet = Pack(message);
    for (const Member& member : members) {
        if (member.player != except) member.player->socket->Send(packet);
    }
}

}  // namespace luminar::server
