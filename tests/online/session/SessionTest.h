#pragma once

#include <mutex>

#include "client/ConnectJsonObject.h"
#include "core/GlobalData.h"
#include "core/user/UserData.h"
#include "online/session/RPCManager.h"
#include "server/http/Form.h"
#include "tests/support/RealtimePeer.h"
#include "tests/support/RuntimeTest.h"

namespace luminar {

/// The game as user "1", against the real realtime service. Other members are bare clients, free to misbehave. The
/// game server beside the service only hands out the token and notes whose profiles are asked for.
class SessionTest : public RuntimeTest {
protected:
    using Result = PhotonConnectManager::ConnectResultType;
    using State = PhotonConnectManager::State;

    SessionTest() {
        StartService();
        options.serverUrl = fmt::format("http://127.0.0.1:{}", service->port());
        Restart();
        UserData::instance().userInfoData.userId = "1";
        GlobalData::instance().gameMode = GameMode::ONLINE_PASSWORD;
        ConnectJsonObject::CreateObject().Request(ConnectType::RESUME);
        StepUntilReally([] { return !ConnectJsonObject::token().empty(); });
        Realtime().SetLocalProperties(GamePlayerData::CreateCustomPlayerProperties());
    }

    void StartService(server::RealtimeLimits limits = {}) {
        server::Router routes;
        routes.Add("/index.php/", [this](const server::Request& request) {
            const auto form = server::Form::Parse(request).value();
            const std::lock_guard lock(mutex);
            if (const std::string* target = form.Find("targetid")) profilesAsked.push_back(*target);
            return server::Response{
                .body = R"({"system":{"response":200,"date":"2026-01-01 00:00:00","token":"token-1"}})"};
        });
        service.emplace(limits, server::HttpOptions{.port = service ? service->port() : std::uint16_t{0}}, routes);
    }

    static PhotonConnectManager& pcm() { return RPCManager::instance().pcm(); }
    static PhotonGameManager& pgm() { return RPCManager::instance().pgm(); }

    /// A callback that adds to `results`.
    auto Note() {
        return [this](Result result) { results.push_back(result); };
    }

    /// Steps until the game has heard everything that the service has passed on so far, and what that set off.
    void CatchUp() {
        Realtime().Call(NOBODY, "ping");
        Settle();
    }
    void Settle() {
        StepUntilReally([] { return !Realtime().IsWaitingForService(); });
    }
    /// For what arrives unasked, which game time does not wait for.
    void StepUntilReally(const std::function<bool()>& condition) {
        RepeatUntil([&] { return StepFrames(), condition(); });
    }

    std::vector<std::string> ProfilesAsked() {
        const std::lock_guard lock(mutex);
        return profilesAsked;
    }

    std::vector<Result> results;

private:
    std::mutex mutex;
    std::vector<std::string> profilesAsked;

protected:
    std::optional<LoopbackService> service;
};

}  // namespace luminar
