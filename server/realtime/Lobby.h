#pragma once

#include <array>
#include <list>
#include <map>
#include <unordered_map>
#include <unordered_set>

#include "server/realtime/ListingQueue.h"
#include "server/realtime/Room.h"

namespace luminar::server {

/// A named set of rooms, and the players who are choosing among them.
///
/// A player who comes in is told the player count and every room at once, as many as one player may be sent at once.
/// After that the lobby gathers its news and tells it only when asked to deliver: each room that changed, once, as it
/// stands then, and the count when it moved; what does not fit in one delivery waits for the next, ahead of what
/// changed since. So what a browsing player is sent grows with the time he spends here, not with the crowd's comings
/// and goings.
///
/// The browsing players are told in turns, a share of them at each delivery, so that telling a crowd never holds up
/// the calls in the rooms for long. Every one of them is told once in `NEWS_TURNS` deliveries. A player for whom much
/// still waits to be written, on a slow link or a stalled one, is sent nothing more at his turn: he is owed the rooms
/// that changed, each once, and at any delivery at which he has taken most of what he was sent, he is sent a few of
/// them at their latest listings. So however fast the rooms change, the lobby never sends a reader away, he ends up
/// holding the lobby as it is, and what he is sent is seldom out of date when it reaches him. Each listing is encoded
/// once for everyone, and a slow reader takes in what changed only when he is fed, marking the rooms that he is not
/// owed yet; a room that he is owed is sent as it stands then. So feeding many slow readers costs the rooms' calls
/// little, however fast the rooms change.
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
        std::unordered_set<Player*> browsers;  // who take the news of the turn as it goes
        ListingQueue news;                     // what they are still owed
        std::unordered_map<Player*, ListingQueue> behind;  // who are owed news of their own
        int toldCount = 0;
        bool countHandedOut = false;  // someone came in since then and was told another
    };
    /// What a newcomer is told of the rooms: as many as may be sent at once, and the others, which he is owed.
    struct Greeting {
        std::vector<MessagePieces> listings;
        ListingQueue rest;
    };

    void Leave(Player& player);
    /// Encoded once for everyone who comes in until a room changes.
    const Greeting& GreetingNow();
    /// Sends the player news of his own from now on, starting with what `owed` holds.
    static void SendOwnNews(Turn& turn, Player& player, const ListingQueue& owed);
    Room* Find(const std::string& roomName);
    void Seat(Player& player, Room& room, PropertyTable properties);

    std::string lobbyName;
    std::list<Room> rooms;  // oldest first
    std::optional<Greeting> greeting;  // until a room changes
    std::array<Turn, NEWS_TURNS> turns;
    std::unordered_map<Player*, int> turnOf;
    int turnToTell = 0;
    std::shared_ptr<NewsSlots> slots = std::make_shared<NewsSlots>();
    /// Of each listed room, and of each removed one until every queue has taken in its removal.
    std::unordered_map<std::string, std::shared_ptr<RoomNews>> newsOf;  // by room name
    /// The latest change of each room, until every queue has taken it in.
    RoomChanges changes;
    std::uint64_t lastChange = 0;
};

}  // namespace luminar::server
