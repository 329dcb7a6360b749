#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "server/realtime/GuessLedger.h"

namespace luminar::server {

class Router;
class Switchboard;
class TokenWatch;

struct RealtimeLimits {
    std::size_t maxPlayers = 4000;
    /// What one connection may send: so much at once, and so much each second after that.
    double messageBurst = 1000;
    double messagesPerSecond = 100;
    /// A longer message counts as several.
    double bytesPerMessage = 512;
    /// How often browsing players are told what has changed in their lobby.
    std::chrono::milliseconds lobbyNewsInterval{1000};
    /// How often the tokens of connected players are checked again, so that a ban or a lock ends an open session.
    std::chrono::milliseconds tokenRecheckInterval{500};
    /// What an address or an account may try, in searches and joins by a name or a password.
    GuessRules guesses;
};

/// What the service learns of a user as he connects.
struct Login {
    /// Set when his own name was rejected: the name that the others are shown instead, as the game would show it.
    std::optional<std::string> nameForOthers;
};

/// The lobbies and rooms in which online games are played. It relays and keeps nothing: the rules of a match are the
/// members' own business. It must outlive the `HttpServer` that it is routed into.
class RealtimeService final {
public:
    /// Who the user is, when the token was issued to him and he may play online. Called on other threads, again and
    /// again for the connected players.
    using TokenCheck = std::function<std::optional<Login>(const std::string& userId, const std::string& token)>;
    /// Whether the text holds one of the words that no name or line of chat may hold.
    using WordCheck = std::function<bool(std::string_view text)>;

    explicit RealtimeService(TokenCheck checkToken, RealtimeLimits limits = {}, WordCheck hasBannedWord = {});
    ~RealtimeService();

    void AddRoute(Router& router);

private:
    TokenCheck checkToken;
    RealtimeLimits limits;
    std::unique_ptr<Switchboard> switchboard;
    std::unique_ptr<TokenWatch> watch;
};

}  // namespace luminar::server
