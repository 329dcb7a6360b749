#include "server/realtime/Lobby.h"

#include <fmt/core.h>

#include <algorithm>
#include <random>

namespace luminar::server {
namespace {

constexpr std::size_t MAX_ROOM_NAME_BYTES = 128;
constexpr std::size_t ROOMS_PER_MESSAGE = 128;

/// 128 random bits. Players store room names, so a name must not come back even after a restart.
std::string NewRoomName() {
    std::random_device entropy;
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
}

}  // namespace

void Lobby::Add(Player& player, int playerCount) {
    player.lobby = this;
    browsers.insert(&player);
    player.Send(wire::LobbyJoined{playerCount});

    wire::RoomsListed batch;
    for (const Room& room : rooms) {
        if (!room.IsListed()) continue;
        if (batch.rooms.size() == ROOMS_PER_MESSAGE) player.Send(std::exchange(batch, {}));
        batch.rooms.push_back(room.Listing());
    }
    player.Send(batch);
}

void Lobby::Remove(Player& player) {
    player.lobby = nullptr;
    browsers.erase(&player);
    Room* room = player.room;
    if (!room) return;
    room->Remove(player);
    Announce(*room);
    if (room->IsEmpty()) rooms.remove_if([&](const Room& other) { return &other == room; });
}

void Lobby::Create(Player& player, wire::CreateRoom request) {
    if (request.name.size() > MAX_ROOM_NAME_BYTES || !Room::IsAcceptable(request.options)) {
        return player.Send(wire::RoomRefused{RoomError::INVALID_OPTIONS});
    }
    if (request.name.empty()) request.name = NewRoomName();
    if (Find(request.name)) return player.Send(wire::RoomRefused{RoomError::NAME_TAKEN});
    Room& room = rooms.emplace_back(std::move(request.name), std::move(request.options));
    Seat(player, room, std::move(request.memberProperties));
}

void Lobby::Join(Player& player, wire::JoinRoom request) {
    Room* room = Find(request.name);
    const auto refusal = room ? room->RefusalFor(player) : RoomError::DOES_NOT_EXIST;
    if (refusal) return player.Send(wire::RoomRefused{*refusal});
    Seat(player, *room, std::move(request.memberProperties));
}

void Lobby::JoinRandom(Player& player, wire::JoinRandomRoom request) {
    const auto found = std::ranges::find_if(
        rooms, [&](const Room& room) { return !room.RefusalFor(player) && room.Matches(request); });
    if (found == rooms.end()) return player.Send(wire::RoomRefused{RoomError::NO_MATCH});
    Seat(player, *found, std::move(request.memberProperties));
}

void Lobby::Search(Player& player, const PropertyTable& expected) const {
    wire::RoomsFound found;
    for (const Room& room : rooms) {
        if (found.rooms.size() == ROOMS_PER_MESSAGE) break;
        if (room.IsFoundBy(expected)) found.rooms.push_back(room.Listing());
    }
    player.Send(found);
}

void Lobby::Announce(const Room& room) const {
    if (room.IsListed()) Broadcast(wire::RoomsListed{{room.Listing()}});
}

void Lobby::Broadcast(const wire::ServiceMessage& message) const {
    const Packet packet = Pack(message);
    for (const Player* browser : browsers) browser->socket->Send(packet);
}

Room* Lobby::Find(const std::string& roomName) {
    const auto found = std::ranges::find(rooms, roomName, &Room::name);
    return found == rooms.end() ? nullptr : &*found;
}

void Lobby::Seat(Player& player, Room& room, PropertyTable properties) {
    browsers.erase(&player);
    room.Add(player, std::move(properties));
    Announce(room);
}

}  // namespace luminar::server
