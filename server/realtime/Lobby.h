#pragma once

#include <deque>
#include <list>
#include <unordered_map>
#include <unordered_set>

#include "server/realtime/Room.h"

namespace luminar::server {

/// A named set of rooms, and the players who are choosing among them.
///
/// A player who comes in is told the player count and every room at once. After that the lobby gathers its news and
/// tells it only when asked to deliver: each room that changed, once, as it stands then, and the count when it moved.
/// So what a browsing player is sent grows with the time he spends here, not with the crowd's comings and goings.
class Lobby final {
public:
    explicit Lobby(std::string name) : lobbyName(std::move(name)) {}

    const std::string& name() const { return lobbyName; }
    bool IsDeserted() const { return rooms.empty() && browsers.empty(); }

    void Add(Player& player, int playerCount);
    /// Takes the player out of the lobby, or out of its room that he is in. An emptied room disappears.
    void Remove(Player& player);

    /// Each of these three ends with the player in a room or told why not.
    void Create(Player& player, wire::CreateRoom request);
    void Join(Player& player, wire::JoinRoom request);
    void JoinRandom(Player& player, wire::JoinRandomRoom request);

    /// Notes the room's listing as it stands, for the next delivery.
    void Announce(const Room& room);
    /// Tells every browsing player the rooms announced since the last delivery and, when it is news to any of them, the
    /// player count.
    void DeliverNews(int playerCount);

private:
    void Broadcast(const wire::ServiceMessage& message) const;
    /// Every room, in as many messages as it takes, encoded once for everyone who comes in until a room changes.
    const std::vector<Packet>& Listings();
    Room* Find(const std::string& roomName);
    void Seat(Player& player, Room& room, PropertyTable properties);

    std::string lobbyName;
    std::list<Room> rooms;  // oldest first
    std::unordered_set<Player*> browsers;
    std::vector<Packet> listings;                            // empty until asked for after a change
    std::unordered_map<std::string, RoomInfo> changedRooms;  // by name: the last listing of each
    std::deque<std::string> changeOrder;                     // the names of those, the longest waiting first
    int toldCount = 0;                                       // the count of the last delivery
    bool countHandedOut = false;                             // someone came in since then and was told another
};

}  // namespace luminar::server
