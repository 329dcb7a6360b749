#pragma once

#include <fmt/core.h>

#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

#include "base/Text.h"

#include "platform/realtime/RealtimeClient.h"
#include "server/http/HttpServer.h"
#include "server/realtime/RealtimeService.h"

namespace luminar {

/// The realtime service on loopback. The token of user N is "token-N", and the game server has him as "Player N" with a
/// name that is approved, on a device "Phone N". Chat may not say "BANNED".
class LoopbackService final {
public:
    explicit LoopbackService(server::RealtimeLimits limits = {}, server::HttpOptions options = {},
                             server::Router otherRoutes = {})
        : service([this](const std::string& userId, const std::string& token) { return Login(userId, token); }, limits,
                  [](std::string_view text) { return Contains(text, "BANNED"); },
                  [this](std::int64_t seen) { return Changes(seen); },
                  [this](const std::string& userId) { return LookUp(userId); }),
          http(std::move(options), Routes(std::move(otherRoutes))) {}

    static server::Identity IdentityOf(const std::string& userId) {
        return {.name = "Player " + userId, .nameState = 10, .device = "Phone " + userId};
    }
    /// From now on the game server has the user as `identity`; the service learns it within a round.
    void Show(const std::string& userId, server::Identity identity) {
        const std::scoped_lock lock(mutex);
        identities[userId] = std::move(identity);
        changed.push_back(userId);
    }

    /// How often the service has looked the user up without his token.
    int LookUpsOf(const std::string& userId) const {
        const std::scoped_lock lock(mutex);
        const auto count = lookUps.find(userId);
        return count == lookUps.end() ? 0 : count->second;
    }

    static std::string TokenOf(const std::string& userId) { return "token-" + userId; }
    RealtimeSettings SettingsOf(const std::string& userId) const {
        return {.serverUrl = http.baseUrl(), .userId = userId, .token = TokenOf(userId)};
    }
    std::uint16_t port() const { return http.port(); }

private:
    std::optional<server::Login> Login(const std::string& userId, const std::string& token) const {
        if (token != TokenOf(userId)) return std::nullopt;
        const std::scoped_lock lock(mutex);
        const auto shown = identities.find(userId);
        return server::Login{shown == identities.end() ? IdentityOf(userId) : shown->second};
    }

    std::optional<server::Identity> LookUp(const std::string& userId) {
        const std::scoped_lock lock(mutex);
        ++lookUps[userId];
        const auto shown = identities.find(userId);
        return shown == identities.end() ? IdentityOf(userId) : shown->second;
    }

    server::UserChanges Changes(std::int64_t seen) const {
        const std::scoped_lock lock(mutex);
        return {.latest = std::ssize(changed), .userIds = {changed.begin() + seen, changed.end()}};
    }

    server::Router Routes(server::Router router) {
        service.AddRoute(router);
        return router;
    }

    mutable std::mutex mutex;  // for the three that follow
    std::map<std::string, server::Identity> identities;
    std::vector<std::string> changed;
    std::map<std::string, int> lookUps;  // of users who are not connected, by user id
    server::RealtimeService service;
    server::HttpServer http;
};

/// A call to this target reaches no member, but is acknowledged like any other.
inline constexpr auto NOBODY = static_cast<CallTarget>(-1);

/// Repeats `step` until it returns true; throws when that takes far too long.
inline void RepeatUntil(const std::function<bool()>& step) {
    using namespace std::chrono;
    for (const auto deadline = steady_clock::now() + 30s; !step(); std::this_thread::sleep_for(200us)) {
        if (steady_clock::now() > deadline) throw std::runtime_error("what the test waits for never happened");
    }
}

/// A client that joins its lobby by itself and writes down what it hears.
class RealtimePeer final : public RealtimeListener {
public:
    explicit RealtimePeer(const RealtimeSettings& settings, std::string lobbyName = "lobby")
        : lobbyName(std::move(lobbyName)) {
        client.AddListener(*this);
        client.Connect(settings);
        Settle();
    }

    /// Polls until the service has answered everything this peer sent.
    RealtimePeer& Settle() {
        return Await([&] { return !client.IsWaitingForService(); });
    }

    /// Polls until everything that the service sent to this member before now has arrived.
    RealtimePeer& CatchUp() {
        client.Call(NOBODY, "ping");
        return Settle();
    }

    RealtimePeer& Await(const std::function<bool()>& condition) {
        RepeatUntil([&] { return client.Poll(), condition(); });
        return *this;
    }

    DisconnectCause AwaitDisconnect() {
        return *Await([&] { return cause.has_value(); }).cause;
    }

    /// Nothing on success.
    std::optional<RoomError> Create(std::string name, RoomOptions options = {.maxPlayers = 7}) {
        client.CreateRoom(std::move(name), std::move(options));
        return std::exchange(Settle().refusal, {});
    }
    std::optional<RoomError> Join(std::string name) {
        client.JoinRoom(std::move(name));
        return std::exchange(Settle().refusal, {});
    }
    std::optional<RoomError> JoinRandom(PropertyTable expected, std::uint8_t maxPlayers) {
        client.JoinRandomRoom(std::move(expected), maxPlayers);
        return std::exchange(Settle().refusal, {});
    }

    std::vector<RoomInfo> Find(PropertyTable expected) {
        client.FindRooms(std::move(expected));
        return std::exchange(Settle().found, {});
    }

    std::vector<std::string> TakeHeard() { return std::exchange(heard, {}); }

    RealtimeClient client;
    std::vector<RoomInfo> listed;
    std::vector<RemoteCall> calls;

private:
    void OnConnected() override { heard.push_back("connected"); }
    void OnMatchmakingReached() override {
        heard.push_back("matchmaking");
        client.JoinLobby(lobbyName);
    }
    void OnDisconnected(DisconnectCause why) override {
        heard.push_back("disconnected");
        cause = why;
    }
    void OnLobbyJoined() override { heard.push_back(fmt::format("lobby of {}", client.playerCount())); }
    void OnRoomsListed(const std::vector<RoomInfo>& rooms) override {
        heard.push_back(fmt::format("{} rooms", rooms.size()));
        listed.insert(listed.end(), rooms.begin(), rooms.end());
    }
    void OnRoomsFound(const std::vector<RoomInfo>& rooms) override { found = rooms; }
    void OnRoomJoined() override { heard.push_back("joined"); }
    void OnRoomRefused(RoomRequest, RoomError error) override { refusal = error; }
    void OnRoomLeft() override { heard.push_back("room left"); }
    void OnMemberEntered(const RoomMember& member) override { heard.push_back(member.userId + " entered"); }
    void OnMemberChanged(const RoomMember& member, const PropertyTable&) override {
        heard.push_back(member.userId + " changed");
    }
    void OnMemberLeft(const RoomMember& member) override { heard.push_back(member.userId + " left"); }
    void OnMasterSwitched(const RoomMember& member) override { heard.push_back(member.userId + " is master"); }
    void OnRemoteCall(const RemoteCall& call) override {
        heard.push_back(call.sender.userId + " called " + call.name);
        calls.push_back(call);
    }

    std::string lobbyName;
    std::vector<std::string> heard;
    std::optional<RoomError> refusal;
    std::optional<DisconnectCause> cause;
    std::vector<RoomInfo> found;
};

}  // namespace luminar
