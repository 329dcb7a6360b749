#pragma once

#include <array>
#include <list>
#include <map>
#include <unordered_map>
#include <unordered_set>

#include "server/realtime/Room.h"

namespace luminar::server {

/// A named set of rooms, and the players who are choosing among them.
///
/// A player who comes in is told the player count and every room at once, as many as one player may be sent at once.
/// After that the lobby gathers its news and tells it only when asked to deliver: each room that changed, once, as it
/// stands then, and the count when it moved; what does not fit in one delivery waits for the next.
/// So what a browsing player is sent grows with the time he spends here, not with the crowd's comings and goings.
///
/// The browsing players are told in turns, a share of them at each delivery, so that telling a crowd never holds up
/// the calls in the rooms for long. Every one of them is told once in `NEWS_TURNS` deliveries.
class Lobby final {
public:
    static constexpr int NEWS_TURNS = 10;

    explicit Lobby(std::string name) : lobbyName(std::move(name)) {}

    const std::string& name() const { return lobbyName; }
    bool IsDeserted() const { return rooms.empty() && turnOf.empty(); }

    void Add(Player& player, int playerCount);
    /// Takes the player out of the lobby, or out of its room that he is in. An emptied room disappears, and then this
    /// returns the user whom it named as its owner, if any.
    std::optional<std::string> Remove(Player& player);

    /// Each of these three ends with the player in a room or told why not. Each returns whether it found what was
    /// asked for: a free name, a room of that name, a room to join.
    bool Create(Player& player, wire::CreateRoom request);
    bool Join(Player& player, wire::JoinRoom request);
    bool JoinRandom(Player& player, wire::JoinRandomRoom request);
    /// Tells the player which rooms a search for these listed properties finds, those with a password included.
    /// Returns whether it found any.
    bool Search(Player& player, const PropertyTable& expected) const;

    /// Writes the player's identity again into his table and into the rooms that name him as their owner.
    void Restamp(const Player& player);
    /// Writes the identity into the rooms that name that user as their owner.
    void RestampOwner(const std::string& userId, const Identity& identity);

    /// Notes the room's listing as it stands, for the deliveries to come.
    void Announce(const Room& room);
    /// Tells the browsing players whose turn it is the rooms announced since their last turn and, when it is news to
    /// any of them, the player count.
    void DeliverNews(int playerCount);

private:
    /// The browsing players who are told together, and what they were told last.
    struct Turn {
        std::unordered_set<Player*> browsers;
        std::uint64_t toldChange = 0;
        int toldCount = 0;
        bool countHandedOut = false;  // someone came in since then and was told another
    };
    struct Change {
        std::uint64_t number;
        RoomInfo listing;  // as the room stood at its last change
    };

    void Leave(Player& player);
    /// Every room, in as many messages as it takes, encoded once for everyone who comes in until a room changes.
    const std::vector<Packet>& Listings();
    Room* Find(const std::string& roomName);
    void Seat(Player& player, Room& room, PropertyTable properties);

    std::string lobbyName;
    std::list<Room> rooms;  // oldest first
    std::vector<Packet> listings;  // empty until asked for after a change
    std::array<Turn, NEWS_TURNS> turns;
    std::unordered_map<Player*, int> turnOf;
    int turnToTell = 0;
    std::map<std::string, Change> changes;  // by room name, until every turn has been told
    std::uint64_t lastChange = 0;
};

}  // namespace luminar::server
