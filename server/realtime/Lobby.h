#pragma once

#include <list>
#include <unordered_set>

#include "server/realtime/Room.h"

namespace luminar::server {

/// A named set of rooms, and the players who are choosing among them and are kept informed of every change.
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
    /// Tells the player which rooms a search for these listed properties finds, those with a password included.
    void Search(Player& player, const PropertyTable& expected) const;

    void Announce(const Room& room) const;
    void Broadcast(const wire::ServiceMessage& message) const;

private:
    Room* Find(const std::string& roomName);
    void Seat(Player& player, Room& room, PropertyTable properties);

    std::string lobbyName;
    std::list<Room> rooms;  // oldest first
    std::unordered_set<Player*> browsers;
};

}  // namespace luminar::server
