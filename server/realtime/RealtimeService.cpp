/*
 * Lets a user in over a WebSocket once his id and token pass the check, and passes what he sends,
 * metered and decoded, to one switchboard shared by all connections. Each connection owns its
 * player, whom the token watch and the switchboard know from opening until closing. What the watch
 * finds out is collected by a timer, which then has the switchboard dismiss or rename those
 * concerned. Other timers drive the lobby news and the guesses that wait.
 */
#include "server/realtime/RealtimeService.h"

#include <algorithm>
#include <chrono>

#include "base/Text.h"
#include "server/http/Router.h"
#include "server/realtime/Switchboard.h"
#include "server/realtime/TokenWatch.h"

namespace luminar::server {
namespace {

/// How soon a refused token ends its connection, or a new name goes out, once the watch has found it.
constexpr std::chrono::milliseconds EXPULSION_DELAY{100};
/// How often a guess that waits is looked at again.
constexpr std::chrono::milliseconds GUESS_CHECK_INTERVAL{100};

/// One authorised connection: it meters and decodes what the player sends.
class PlayerConnection final : public WebSocketListener {
public:
    PlayerConnection(Switchboard& switchboard, TokenWatch& watch, const RealtimeLimits& limits, std::string userId,
                     std::string token, Login login, std::string address)
        : switchboard(switchboard),
          watch(watch),
          limits(limits),
          player{std::move(userId), std::move(login.identity)},
          token(std::move(token)) {
        player.address = std::move(address);
    }

    void OnOpen(WebSocket& socket) override {
        // `Player::Send` goes through this pointer, so it is set before the player is handed to
        // anyone.
        player.socket = &socket;
        watch.Watch(player, token);
        switchboard.Admit(player);
    }

    void OnMessage(std::string_view bytes) override {
        // The cost is taken before decoding, so a message beyond the allowance is never parsed.
        auto message = Spend(bytes.size()) ? wire::DecodeClientMessage(bytes) : std::nullopt;
        if (!message) return switchboard.Dismiss(player, DisconnectCause::PROTOCOL_VIOLATED);
        switchboard.Handle(player, std::move(*message));
    }

    void OnClose() override {
        // The player is a member of this connection, so pointers to him must be gone before it is
        // destroyed.
        watch.Forget(player);
        switchboard.Remove(player);
    }

private:
    // The allowance refills with time up to the burst, then pays for this message: one unit at
    // least, more for a long one. At 100 bytes per message, 20 bytes cost 1 and 250 cost 2.5. A
    // message that costs more than the whole burst fails even after a long silence.
    bool Spend(std::size_t bytes) {
        const auto now = std::chrono::steady_clock::now();
        const std::chrono::duration<double> elapsed = now - std::exchange(lastMessage, now);
        allowance = std::min(allowance + elapsed.count() * limits.messagesPerSecond, limits.messageBurst);
        allowance -= std::max(1.0, static_cast<double>(bytes) / limits.bytesPerMessage);
        return allowance >= 0;
    }

    Switchboard& switchboard;
    TokenWatch& watch;
    const RealtimeLimits& limits;
    Player player;
    std::string token;
    double allowance = limits.messageBurst;
    std::chrono::steady_clock::time_point lastMessage = std::chrono::steady_clock::now();
};

/// Ids are compared as text, so "07" must not pass for a second user beside "7".
bool IsUserId(const std::string& text) {
    // Text that does not parse becomes 0, which the next line refuses.
    const int id = ParseInt(text).value_or(0);
    return id > 0 && std::to_string(id) == text;
}

}  // namespace

// The switchboard's callback reads `watch`, which is made after it, so it must not run during
// construction.
RealtimeService::RealtimeService(TokenCheck checkToken, RealtimeLimits limits, WordCheck hasBannedWord,
                                 ChangeFeed changes, IdentityLookup lookUp)
    : checkToken(std::move(checkToken)),
      limits(limits),
      switchboard(std::make_unique<Switchboard>(
          Places{limits.maxPlayers, limits.placesPerAddress}, std::move(hasBannedWord), GuessLedger(limits.guesses),
          [this](const std::string& userId, bool gone) { watch->FollowOwner(userId, gone); })),
      watch(std::make_unique<TokenWatch>(this->checkToken, std::move(changes), std::move(lookUp),
                                         limits.tokenRecheckInterval)) {}

RealtimeService::~RealtimeService() = default;

void RealtimeService::AddRoute(Router& router) {
    router.AddWebSocket(std::string("/") + wire::PATH, [this](const Request& request) {
        std::string userId(request.Header(wire::USER_ID_HEADER));
        std::string token(request.Header(wire::TOKEN_HEADER));
        std::optional<Login> login;
        // A malformed id never reaches the token check.
        if (IsUserId(userId)) login = checkToken(userId, token);
        if (!login) return std::unique_ptr<PlayerConnection>();
        return std::make_unique<PlayerConnection>(*switchboard, *watch, limits, std::move(userId), std::move(token),
                                                  std::move(*login), request.remoteAddress);
    });
    // Each delivery serves one turn, so with 10 turns an interval of 1000 ms means a delivery
    // every 100 ms.
    router.AddSocketTimer(limits.lobbyNewsInterval / Lobby::NEWS_TURNS, [this] { switchboard->DeliverLobbyNews(); });
    router.AddSocketTimer(GUESS_CHECK_INTERVAL, [this] { switchboard->AnswerWaiting(); });
    router.AddSocketTimer(EXPULSION_DELAY, [this] {
        for (Player* player : watch->TakeRefused()) switchboard->Dismiss(*player, DisconnectCause::NOT_AUTHORISED);
        for (auto& [player, identity] : watch->TakeRenamed()) switchboard->Rename(*player, std::move(identity));
        for (const auto& [userId, identity] : watch->TakeRenamedOwners()) switchboard->RenameOwner(userId, identity);
    });
}

}  // namespace luminar::server
