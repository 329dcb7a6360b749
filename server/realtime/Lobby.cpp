#include "server/realtime/Lobby.h"

#include <fmt/core.h>

#include <algorithm>
#include <random>

namespace luminar::server {
namespace {

constexpr std::size_t MAX_ROOM_NAME_BYTES = 128;
constexpr std::size_t ROOMS_PER_MESSAGE = 128;
/// Of listings, what a player is sent at once, under half of what may wait for his connection: rooms that each list all
/// that a room may list outweigh that by far long before the service is full. A newcomer is shown the oldest rooms
/// that fit, and news that does not fit waits for the next delivery of his turn.
constexpr std::size_t MAX_LISTED_BYTES = 1 << 20;

/// About what a room's listing takes in a message, a little more rather than less.
std::size_t WeightOf(const RoomInfo& listing) {
    std::size_t bytes = listing.name.size() + 16;
    for (const auto& [key, value] : listing.properties) {
        bytes += key.size() + 8;
        if (const auto* text = std::get_if<std::string>(&value)) bytes += text->size();
    }
    return bytes;
}

/// 128 random bits. Players store room names, so a name must not come back even after a restart.
std::string NewRoomName() {
    std::random_device entropy;
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
}

}  // namespace

void Lobby::Add(Player& player, int playerCount) {
    player.lobby = this;
    // He is told everything now, so he joins the turn that was told last, and hears news again a whole round later.
    const int number = (turnToTell + NEWS_TURNS - 1) % NEWS_TURNS;
    Turn& turn = turns[number];
    turn.browsers.insert(&player);
    turnOf[&player] = number;
    player.Send(wire::LobbyJoined{playerCount});
    turn.countHandedOut = turn.countHandedOut || playerCount != turn.toldCount;
    for (const Packet& packet : Listings()) player.socket->Send(packet);
}

void Lobby::Leave(Player& player) {
    const auto entry = turnOf.find(&player);
    if (entry == turnOf.end()) return;
    turns[entry->second].browsers.erase(&player);
    turnOf.erase(entry);
}

std::optional<std::string> Lobby::Remove(Player& player) {
    player.lobby = nullptr;
    Leave(player);
    Room* room = player.room;
    if (!room) return std::nullopt;
    room->Remove(player);
    Announce(*room);
    if (!room->IsEmpty()) return std::nullopt;
    std::optional<std::string> owner = room->OwnerId();
    rooms.remove_if([&](const Room& other) { return &other == room; });
    return owner;
}

bool Lobby::Create(Player& player, wire::CreateRoom request) {
    if (request.name.size() > MAX_ROOM_NAME_BYTES || !Room::IsAcceptable(request.options)) {
        player.Send(wire::RoomRefused{RoomError::INVALID_OPTIONS});
        return false;
    }
    if (request.name.empty()) request.name = NewRoomName();
    if (Find(request.name)) {
        player.Send(wire::RoomRefused{RoomError::NAME_TAKEN});
        return false;
    }
    Room& room = rooms.emplace_back(std::move(request.name), std::move(request.options));
    Seat(player, room, std::move(request.memberProperties));
    return true;
}

bool Lobby::Join(Player& player, wire::JoinRoom request) {
    Room* room = Find(request.name);
    const auto refusal = room ? room->RefusalFor(player) : RoomError::DOES_NOT_EXIST;
    if (refusal) {
        player.Send(wire::RoomRefused{*refusal});
    } else {
        Seat(player, *room, std::move(request.memberProperties));
    }
    return room;
}

bool Lobby::JoinRandom(Player& player, wire::JoinRandomRoom request) {
    const auto found = std::ranges::find_if(
        rooms, [&](const Room& room) { return !room.RefusalFor(player) && room.Matches(request); });
    if (found == rooms.end()) {
        player.Send(wire::RoomRefused{RoomError::NO_MATCH});
        return false;
    }
    Seat(player, *found, std::move(request.memberProperties));
    return true;
}

const std::vector<Packet>& Lobby::Listings() {
    if (!listings.empty()) return listings;
    wire::RoomsListed batch;
    std::size_t bytes = 0;
    for (const Room& room : rooms) {
        if (!room.IsListed()) continue;
        RoomInfo listing = room.Listing();
        if ((bytes += WeightOf(listing)) > MAX_LISTED_BYTES) break;
        if (batch.rooms.size() == ROOMS_PER_MESSAGE) listings.push_back(Pack(std::exchange(batch, {})));
        batch.rooms.push_back(std::move(listing));
    }
    listings.push_back(Pack(batch));
    return listings;
}

bool Lobby::Search(Player& player, const PropertyTable& expected) const {
    wire::RoomsFound found;
    for (const Room& room : rooms) {
        if (found.rooms.size() == ROOMS_PER_MESSAGE) break;
        if (room.IsFoundBy(expected)) found.rooms.push_back(room.Listing());
    }
    player.Send(found);
    return !found.rooms.empty();
}

void Lobby::Restamp(const Player& player) {
    for (Room& room : rooms) {
        if (room.Restamp(player)) Announce(room);
    }
}

void Lobby::RestampOwner(const std::string& userId, const Identity& identity) {
    for (Room& room : rooms) {
        if (room.RestampOwner(userId, identity)) Announce(room);
    }
}

void Lobby::Announce(const Room& room) {
    listings.clear();
    if (!room.IsListed()) return;
    // An emptied room is listed as removed: someone who came in since the last delivery has seen it.
    changes.insert_or_assign(room.name(), Change{++lastChange, room.Listing()});
}

void Lobby::DeliverNews(int playerCount) {
    Turn& turn = turns[std::exchange(turnToTell, (turnToTell + 1) % NEWS_TURNS)];
    std::vector<Packet> news;
    std::vector<const Change*> due;
    for (const auto& [roomName, change] : changes) {
        if (change.number > turn.toldChange) due.push_back(&change);
    }
    std::ranges::sort(due, {}, &Change::number);
    wire::RoomsListed batch;
    std::size_t bytes = 0;
    for (const Change* change : due) {
        if ((bytes += WeightOf(change->listing)) > MAX_LISTED_BYTES) break;
        if (batch.rooms.size() == ROOMS_PER_MESSAGE) news.push_back(Pack(std::exchange(batch, {})));
        batch.rooms.push_back(change->listing);
        turn.toldChange = change->number;
    }
    if (!batch.rooms.empty()) news.push_back(Pack(batch));
    if (bytes <= MAX_LISTED_BYTES) turn.toldChange = lastChange;
    if (std::exchange(turn.countHandedOut, false) || std::exchange(turn.toldCount, playerCount) != playerCount) {
        news.push_back(Pack(wire::PlayersCounted{playerCount}));
    }
    for (const Player* browser : turn.browsers) {
        for (const Packet& packet : news) browser->socket->Send(packet);
    }

    const std::uint64_t toldEverybody = std::ranges::min_element(turns, {}, &Turn::toldChange)->toldChange;
    std::erase_if(changes, [&](const auto& entry) { return entry.second.number <= toldEverybody; });
}

Room* Lobby::Find(const std::string& roomName) {
    const auto found = std::ranges::find(rooms, roomName, &Room::name);
    return found == rooms.end() ? nullptr : &*found;
}

void Lobby::Seat(Player& player, Room& room, PropertyTable properties) {
    Leave(player);
    room.Add(player, std::move(properties));
    Announce(room);
}

}  // namespace luminar::server
