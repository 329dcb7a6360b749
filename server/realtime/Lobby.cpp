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
    countHandedOut = countHandedOut || playerCount != toldCount;
    for (const Packet& packet : Listings()) player.socket->Send(packet);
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

const std::vector<Packet>& Lobby::Listings() {
    if (!listings.empty()) return listings;
    wire::RoomsListed batch;
    for (const Room& room : rooms) {
        if (batch.rooms.size() == ROOMS_PER_MESSAGE) listings.push_back(Pack(std::exchange(batch, {})));
        batch.rooms.push_back(room.Listing());
    }
    listings.push_back(Pack(batch));
    return listings;
}

void Lobby::Announce(const Room& room) {
    listings.clear();
    // An emptied room is listed as removed: someone who came in since the last delivery has seen it.
    if (changedRooms.insert_or_assign(room.name(), room.Listing()).second) changeOrder.push_back(room.name());
}

void Lobby::DeliverNews(int playerCount) {
    if (std::exchange(countHandedOut, false) || std::exchange(toldCount, playerCount) != playerCount) {
        Broadcast(wire::PlayersCounted{playerCount});
    }
    // One message a delivery, however busy the lobby: rooms beyond it wait their turn for the next.
    wire::RoomsListed batch;
    while (!changeOrder.empty() && batch.rooms.size() < ROOMS_PER_MESSAGE) {
        batch.rooms.push_back(std::move(changedRooms.extract(changeOrder.front()).mapped()));
        changeOrder.pop_front();
    }
    if (!batch.rooms.empty()) Broadcast(batch);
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
