#pragma once

#include <deque>
#include <functional>
#include <list>
#include <map>
#include <unordered_map>

#include "server/realtime/GuessLedger.h"
#include "server/realtime/Lobby.h"

namespace luminar::server {

/// How many players the service takes in: in all, and over the connections of one address (see `NetworkOf`).
struct Places {
    std::size_t all;
    std::size_t perAddress;
};

/// Everyone who is connected, and the lobbies. It decides whether a player may do what a message asks, and hands the
/// message to his lobby or room. It lives on one thread alone, with no locks.
class Switchboard final {
public:
    /// Told with true when a user whom some room names as its owner is not connected, and with false when he comes
    /// back or no room names him any more.
    using OwnerFollow = std::function<void(const std::string& userId, bool gone)>;

    /// `hasBannedWord` keeps lines of chat that hold one from being relayed. It is asked first, before the characters
    /// are looked at, so it may refuse a line unread.
    explicit Switchboard(Places places, std::function<bool(std::string_view text)> hasBannedWord = {},
                         GuessLedger guesses = GuessLedger(), OwnerFollow followOwner = {})
        : places(places),
          hasBannedWord(std::move(hasBannedWord)),
          guesses(std::move(guesses)),
          followOwner(std::move(followOwner)) {}

    /// Welcomes the player, after sending away his older connection, or tells him that the service is full: when all
    /// its places are taken, or all that his address may hold.
    void Admit(Player& player);
    void Handle(Player& player, wire::ClientMessage message);
    /// Tells the player why, and closes his connection.
    void Dismiss(Player& player, DisconnectCause cause);
    /// Forgets a player whose connection has ended. Harmless for one who was dismissed or never admitted.
    void Remove(Player& player);
    /// Shows the player from now on as the identity says: in his own table, in the properties of every room that names
    /// him as its owner, and so in the lobbies' listings, and in all that he makes from now on.
    void Rename(Player& player, Identity identity);
    /// Shows a user who is not connected as the identity says in the rooms that name him as their owner.
    void RenameOwner(const std::string& userId, const Identity& identity);
    /// Tells the browsing players of every lobby whose turn it is what has changed there since their last turn: each
    /// changed room once, and the player count. Meant to be called `Lobby::NEWS_TURNS` times a second, so that a crowd
    /// coming and going costs each browsing player a message or two a second and costs the calls in the rooms little.
    void DeliverLobbyNews();
    /// Answers the guesses that have waited long enough, and what their senders sent after them. Meant to be called
    /// several times a second.
    void AnswerWaiting();

private:
    // Each returns false when no honest client would have sent the message.
    bool On(Player& player, wire::JoinLobby request);
    bool On(Player& player, wire::CreateRoom request);
    bool On(Player& player, wire::JoinRoom request);
    bool On(Player& player, wire::JoinRandomRoom request);
    bool On(Player& player, wire::LeaveRoom request);
    bool On(Player& player, wire::PublishMember request);
    bool On(Player& player, wire::ChangeRoom request);
    bool On(Player& player, wire::Call request);
    bool On(Player& player, wire::CloseMember request);
    bool On(Player& player, wire::FindRooms request);

    bool MaySay(const RemoteArguments& line) const;

    void Answer(Player& player, wire::ClientMessage message);
    void Wait(Player& player, wire::ClientMessage message);
    void StopWaiting(Player& player);

    void LeaveLobby(Player& player);
    /// Counts one room more or less that names the user as its owner.
    void CountOwner(const std::optional<std::string>& userId, int rooms);

    /// A message that waits, as it came, so that what it costs is what its sender sent.
    struct Waiting {
        std::string bytes;
        bool guess;
    };
    struct Queue {
        std::deque<Waiting> messages;  // a guess first, then what followed it
        std::size_t bytes = 0;
    };

    Places places;
    std::function<bool(std::string_view text)> hasBannedWord;
    std::unordered_map<std::string, Player*> players;          // by user id
    std::unordered_map<std::string, std::size_t> placesTaken;  // by the network of each address that holds some
    std::map<std::string, Lobby> lobbies;
    GuessLedger guesses;
    std::unordered_map<Player*, Queue> waiting;
    std::list<Player*> waitingOrder;  // the first to wait first
    OwnerFollow followOwner;
    std::unordered_map<std::string, int> roomsOwned;  // by user id, each user whom a room names as its owner
};

}  // namespace luminar::server
