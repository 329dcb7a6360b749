#include "server/realtime/Lobby.h"

#include <fmt/core.h>

#include <algorithm>
#include <random>

namespace luminar::server {
namespace {

constexpr std::size_t MAX_ROOM_NAME_BYTES = 128;
/// Of listings, what a player is sent at once, under half of what may wait for his connection: rooms that each list all
/// that a room may list outweigh that by far long before the service is full. A newcomer is shown the oldest rooms
/// that fit, and news that does not fit waits for the next delivery of his turn.
constexpr std::size_t MAX_LISTED_BYTES = 1 << 20;
/// A browsing player for whom more than this waits to be written is sent no listings at his turn: he is still taking
/// what he was sent. With a delivery's listings on top, what waits for him stays well under what may.
constexpr std::size_t MAX_WAITING_FOR_NEWS = 128 << 10;
/// Of listings, what a player on news of his own is sent at once, at any delivery at which he has taken most of what he
/// was sent: a little at a time, so that what he is sent is the rooms as they stand, not as they stood when he last
/// asked, and so that feeding many slow readers is many small pieces of work between the rooms' calls.
constexpr std::size_t OWN_NEWS_BYTES = 128 << 10;

bool IsBehind(const Player& player) {
    return player.socket->Queued() > MAX_WAITING_FOR_NEWS;
}

template <class Message>
void SendAll(const Player& player, const std::vector<Message>& messages) {
    for (const Message& message : messages) player.socket->Send(message);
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
    turnOf[&player] = number;
    player.Send(wire::LobbyJoined{playerCount});
    turn.countHandedOut = turn.countHandedOut || playerCount != turn.toldCount;
    const Greeting& told = GreetingNow();
    SendAll(player, told.listings);
    if (told.rest.IsEmpty()) {
        turn.browsers.insert(&player);
    } else {
        SendOwnNews(turn, player, told.rest);
    }
}

void Lobby::Leave(Player& player) {
    const auto entry = turnOf.find(&player);
    if (entry == turnOf.end()) return;
    turns[entry->second].browsers.erase(&player);
    turns[entry->second].behind.erase(&player);
    turnOf.erase(entry);
}

void Lobby::SendOwnNews(Turn& turn, Player& player, const ListingQueue& owed) {
    turn.browsers.erase(&player);
    turn.behind.insert_or_assign(&player, owed);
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

const Lobby::Greeting& Lobby::GreetingNow() {
    if (greeting) return *greeting;
    ListingQueue all(lastChange);
    for (const Room& room : rooms) {
        if (room.IsListed()) all.Owe(newsOf.at(room.name()));
    }
    std::vector<MessagePieces> listings = all.TakeOut(MAX_LISTED_BYTES);
    if (listings.empty()) listings.push_back({Pack(wire::RoomsListed{})});
    return greeting.emplace(std::move(listings), std::move(all));
}

bool Lobby::Search(Player& player, const PropertyTable& expected) const {
    wire::RoomsFound found;
    for (const Room& room : rooms) {
        if (found.rooms.size() == ListingQueue::ROOMS_PER_MESSAGE) break;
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
    greeting.reset();
    if (!room.IsListed()) return;
    // An emptied room is listed as removed: someone who came in since the last delivery has seen it.
    std::shared_ptr<RoomNews>& news = newsOf[room.name()];
    Listing listing = MakeListing(room.Listing());
    if (news) {
        changes.erase(news->change());
        news->Change(std::move(listing), ++lastChange);
    } else {
        news = std::make_shared<RoomNews>(slots, std::move(listing), ++lastChange);
    }
    changes.emplace(lastChange, news);
}

void Lobby::DeliverNews(int playerCount) {
    Turn& turn = turns[std::exchange(turnToTell, (turnToTell + 1) % NEWS_TURNS)];
    std::vector<MessagePieces> news;
    if (turn.browsers.empty()) {
        turn.news = ListingQueue(lastChange);  // nobody to tell
    } else {
        turn.news.TakeIn(changes, lastChange);
        // Whoever is still taking what he was sent is owed the turn's news from here on, to be sent when he can take
        // it.
        for (Player* browser : std::vector(turn.browsers.begin(), turn.browsers.end())) {
            if (IsBehind(*browser)) SendOwnNews(turn, *browser, turn.news);
        }
        news = turn.news.TakeOut(MAX_LISTED_BYTES);
    }
    std::vector<Packet> count;
    // Both are noted whichever is news: the count told with a newcomer's greeting is the turn's told count from now on.
    const bool handedOut = std::exchange(turn.countHandedOut, false);
    if (std::exchange(turn.toldCount, playerCount) != playerCount || handedOut) {
        count.push_back(Pack(wire::PlayersCounted{playerCount}));
    }
    for (const Player* browser : turn.browsers) {
        SendAll(*browser, news);
        SendAll(*browser, count);
    }
    // One who is still taking what he was sent takes in no news either: a room that changes again meanwhile is sent
    // once, as it stands when he can take it.
    std::uint64_t seenByAll = lastChange;
    for (Turn& each : turns) {
        for (auto entry = each.behind.begin(); entry != each.behind.end();) {
            auto& [browser, owed] = *entry;
            const bool fed = !IsBehind(*browser);
            if (fed) {
                owed.TakeIn(changes, lastChange);
                SendAll(*browser, owed.TakeOut(OWN_NEWS_BYTES));
            }
            seenByAll = std::min(seenByAll, owed.seen());
            if (&each != &turn) {
                ++entry;
                continue;
            }
            SendAll(*browser, count);
            // Once he is owed no more than the others, he takes the turn's news with them again.
            if (fed && owed.IsEmpty() && turn.news.IsEmpty()) {
                turn.browsers.insert(browser);
                entry = turn.behind.erase(entry);
            } else {
                ++entry;
            }
        }
    }

    for (const Turn& each : turns) seenByAll = std::min(seenByAll, each.news.seen());
    while (!changes.empty() && changes.begin()->first <= seenByAll) {
        // A removed room is forgotten once everyone has taken in its removal; a queue may still hold its news.
        if (changes.begin()->second->listing()->removed) newsOf.erase(changes.begin()->second->listing()->name);
        changes.erase(changes.begin());
    }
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
