#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "server/realtime/Player.h"

#include "server/realtime/GuessLedger.h"

namespace luminar::server {

class Router;
class Switchboard;
class TokenWatch;

struct RealtimeLimits {
    /// How many players it takes at once, in the lobbies and rooms together.
    std::size_t maxPlayers = 4000;
    /// How many of the places the connections of one address may hold, an IPv4 address or the 64-bit network of an
    /// IPv6 one: accounts are free, so the address is what keeps one sender from taking them all.
    std::size_t placesPerAddress = 500;
    /// What one connection may send: so much at once, and so much each second after that.
    double messageBurst = 1000;
    double messagesPerSecond = 100;
    /// A longer message counts as several.
    double bytesPerMessage = 512;
    /// How often browsing players are told what has changed in their lobby.
    std::chrono::milliseconds lobbyNewsInterval{1000};
    /// How often the service asks the store who has changed, so that a ban or a lock ends an open session and a
    /// decision on a name reaches everyone who is shown it.
    std::chrono::milliseconds tokenRecheckInterval{500};
    /// What an address or an account may try, in searches and joins by a name or a password.
    GuessRules guesses;
};

/// What the service learns of a user as he connects, and again whenever he changes.
struct Login {
    Identity identity;
};

/// The users who changed since a change that was seen, as far as the store keeps them; see `UserChangeTable`.
struct UserChanges {
    /// The number of the latest change.
    std::int64_t latest = 0;
    std::vector<std::string> userIds;
    /// False when some of the changes are no longer known, so that anybody may have changed.
    bool complete = true;
};

/// The lobbies and rooms in which online games are played. It relays and keeps nothing: the rules of a match are the
/// members' own business. It must outlive the `HttpServer` that it is routed into.
class RealtimeService final {
public:
    /// Who the user is, when the token was issued to him and he may play online. Called on other threads, as he
    /// connects and again whenever the store says that he changed.
    using TokenCheck = std::function<std::optional<Login>(const std::string& userId, const std::string& token)>;
    /// Whether the text holds one of the words that no name or line of chat may hold.
    using WordCheck = std::function<bool(std::string_view text)>;
    /// The users who changed after change number `seen`. Called on another thread, a few times a second.
    using ChangeFeed = std::function<UserChanges(std::int64_t seen)>;
    /// How the others are to be shown a user who is not connected, whom a room still names as its owner: the store's
    /// word, asked for no token. Called on another thread, when he goes and whenever the store says that he changed.
    using IdentityLookup = std::function<std::optional<Identity>(const std::string& userId)>;

    /// Without `changes`, every connected player is checked again in every round. Without `lookUp`, a room shows an
    /// owner who has gone as he was when he went.
    explicit RealtimeService(TokenCheck checkToken, RealtimeLimits limits = {}, WordCheck hasBannedWord = {},
                             ChangeFeed changes = {}, IdentityLookup lookUp = {});
    ~RealtimeService();

    void AddRoute(Router& router);

private:
    TokenCheck checkToken;
    RealtimeLimits limits;
    std::unique_ptr<Switchboard> switchboard;
    std::unique_ptr<TokenWatch> watch;
};

}  // namespace luminar::server
