#include "server/realtime/RealtimeService.h"

#include <algorithm>
#include <chrono>

#include "base/Text.h"
#include "server/http/Router.h"
#include "server/realtime/Switchboard.h"

namespace luminar::server {
namespace {

/// One authorised connection: it meters and decodes what the player sends.
class PlayerConnection final : public WebSocketListener {
public:
    PlayerConnection(Switchboard& switchboard, const RealtimeLimits& limits, std::string userId, Login login)
        : switchboard(switchboard), limits(limits), player{std::move(userId), std::move(login.nameForOthers)} {}

    void OnOpen(WebSocket& socket) override {
        player.socket = &socket;
        switchboard.Admit(player);
    }

    void OnMessage(std::string_view bytes) override {
        auto message = Spend(bytes.size()) ? wire::DecodeClientMessage(bytes) : std::nullopt;
        if (!message) return switchboard.Dismiss(player, DisconnectCause::PROTOCOL_VIOLATED);
        switchboard.Handle(player, std::move(*message));
    }

    void OnClose() override { switchboard.Remove(player); }

private:
    bool Spend(std::size_t bytes) {
        const auto now = std::chrono::steady_clock::now();
        const std::chrono::duration<double> elapsed = now - std::exchange(lastMessage, now);
        allowance = std::min(allowance + elapsed.count() * limits.messagesPerSecond, limits.messageBurst);
        allowance -= std::max(1.0, static_cast<double>(bytes) / limits.bytesPerMessage);
        return allowance >= 0;
    }

    Switchboard& switchboard;
    const RealtimeLimits& limits;
    Player player;
    double allowance = limits.messageBurst;
    std::chrono::steady_clock::time_point lastMessage = std::chrono::steady_clock::now();
};

/// Ids are compared as text, so "07" must not pass for a second user beside "7".
bool IsUserId(const std::string& text) {
    const int id = ParseInt(text).value_or(0);
    return id > 0 && std::to_string(id) == text;
}

}  // namespace

RealtimeService::RealtimeService(TokenCheck checkToken, RealtimeLimits limits, WordCheck hasBannedWord)
    : checkToken(std::move(checkToken)),
      limits(limits),
      switchboard(std::make_unique<Switchboard>(limits.maxPlayers, std::move(hasBannedWord))) {}

RealtimeService::~RealtimeService() = default;

void RealtimeService::AddRoute(Router& router) {
    router.AddWebSocket(std::string("/") + wire::PATH, [this](const Request& request) {
        const std::string userId(request.Header(wire::USER_ID_HEADER));
        std::optional<Login> login;
        if (IsUserId(userId)) login = checkToken(userId, std::string(request.Header(wire::TOKEN_HEADER)));
        return login ? std::make_unique<PlayerConnection>(*switchboard, limits, userId, std::move(*login)) : nullptr;
    });
}

}  // namespace luminar::server
