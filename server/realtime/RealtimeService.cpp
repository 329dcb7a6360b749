#include "server/realtime/RealtimeService.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <unordered_map>

#include "base/Numbers.h"
#include "base/Text.h"
#include "server/http/Router.h"
#include "server/realtime/Switchboard.h"

namespace luminar::server {

class PlayerConnection;

/// Checks the tokens of the connected players again and again on a thread of its own, so that a ban or a lock given
/// while a player is connected, even by another process, is learnt within a second. Its other calls are for the
/// listeners' thread.
class TokenWatch final {
public:
    TokenWatch(RealtimeService::TokenCheck check, std::chrono::milliseconds interval)
        : check(std::move(check)), interval(interval), thread([this](std::stop_token stop) { Run(stop); }) {}

    void Watch(PlayerConnection& connection, const std::string& userId, const std::string& token) {
        const std::scoped_lock lock(mutex);
        watched[&connection] = {userId, token};
    }

    void Forget(PlayerConnection& connection) {
        const std::scoped_lock lock(mutex);
        watched.erase(&connection);
        std::erase(refused, &connection);
    }

    /// The connections whose token no longer holds, each once.
    std::vector<PlayerConnection*> TakeRefused() {
        const std::scoped_lock lock(mutex);
        return std::exchange(refused, {});
    }

private:
    using Credentials = std::pair<std::string, std::string>;

    void Run(const std::stop_token& stop) {
        std::unique_lock lock(mutex);
        while (!wake.wait_for(lock, stop, interval, [] { return false; }) && !stop.stop_requested()) {
            const auto snapshot = watched;
            lock.unlock();
            std::vector<PlayerConnection*> found;
            for (const auto& [connection, credentials] : snapshot) {
                if (!check(credentials.first, credentials.second)) found.push_back(connection);
            }
            lock.lock();
            for (PlayerConnection* connection : found) {
                if (watched.contains(connection) && !Holds(refused, connection)) refused.push_back(connection);
            }
        }
    }

    const RealtimeService::TokenCheck check;
    const std::chrono::milliseconds interval;
    std::mutex mutex;  // for what follows
    std::condition_variable_any wake;
    std::unordered_map<PlayerConnection*, Credentials> watched;
    std::vector<PlayerConnection*> refused;
    std::jthread thread;  // last, so that it stops first
};

namespace {

/// How soon a refused token ends its connection once the watch has found it.
constexpr std::chrono::milliseconds EXPULSION_DELAY{100};

}  // namespace

/// One authorised connection: it meters and decodes what the player sends.
class PlayerConnection final : public WebSocketListener {
public:
    PlayerConnection(Switchboard& switchboard, TokenWatch& watch, const RealtimeLimits& limits, std::string userId,
                     std::string token)
        : switchboard(switchboard), watch(watch), limits(limits), player{std::move(userId)}, token(std::move(token)) {}

    void OnOpen(WebSocket& socket) override {
        player.socket = &socket;
        watch.Watch(*this, player.userId, token);
        switchboard.Admit(player);
    }

    /// For a token that no longer holds.
    void Expel() { switchboard.Dismiss(player, DisconnectCause::NOT_AUTHORISED); }

    void OnMessage(std::string_view bytes) override {
        auto message = Spend(bytes.size()) ? wire::DecodeClientMessage(bytes) : std::nullopt;
        if (!message) return switchboard.Dismiss(player, DisconnectCause::PROTOCOL_VIOLATED);
        switchboard.Handle(player, std::move(*message));
    }

    void OnClose() override {
        watch.Forget(*this);
        switchboard.Remove(player);
    }

private:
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

namespace {

/// Ids are compared as text, so "07" must not pass for a second user beside "7".
bool IsUserId(const std::string& text) {
    const int id = ParseInt(text).value_or(0);
    return id > 0 && std::to_string(id) == text;
}

}  // namespace

RealtimeService::RealtimeService(TokenCheck checkToken, RealtimeLimits limits)
    : checkToken(std::move(checkToken)),
      limits(limits),
      switchboard(std::make_unique<Switchboard>(limits.maxPlayers)),
      watch(std::make_unique<TokenWatch>(this->checkToken, limits.tokenRecheckInterval)) {}

RealtimeService::~RealtimeService() = default;

void RealtimeService::AddRoute(Router& router) {
    router.AddWebSocket(std::string("/") + wire::PATH, [this](const Request& request) {
        std::string userId(request.Header(wire::USER_ID_HEADER));
        std::string token(request.Header(wire::TOKEN_HEADER));
        if (!IsUserId(userId) || !checkToken(userId, token)) return std::unique_ptr<PlayerConnection>();
        return std::make_unique<PlayerConnection>(*switchboard, *watch, limits, std::move(userId), std::move(token));
    });
    router.AddSocketTimer(limits.lobbyNewsInterval / Lobby::NEWS_TURNS, [this] { switchboard->DeliverLobbyNews(); });
    router.AddSocketTimer(EXPULSION_DELAY, [this] {
        for (PlayerConnection* connection : watch->TakeRefused()) connection->Expel();
    });
}

}  // namespace luminar::server
