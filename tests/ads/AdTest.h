#pragma once

#include <mutex>
#include <nlohmann/json.hpp>

#include "ads/AdManager.h"
#include "ads/AdResult.h"
#include "platform/scene/Scenes.h"
#include "platform/widgets/Widget.h"
#include "server/http/HttpServer.h"
#include "tests/support/RuntimeTest.h"

namespace luminar {

/// A run that can work the adverts on its screen.
class AdScreenTest : public RuntimeTest {
protected:
    static bool Sees(std::string_view nodeName) { return Scenes::FindNode(nodeName) != nullptr; }

    /// Of the first widget at or below the node; empty when there is none.
    static Rect AreaOf(std::string_view nodeName) {
        const Node* node = Scenes::FindNode(nodeName);
        const Widget* widget = node ? node->GetBelow<Widget>() : nullptr;
        return widget ? widget->CanvasRect() : Rect{};
    }

    void TapOn(std::string_view nodeName) {
        ASSERT_TRUE(StepUntil([&] { return !AreaOf(nodeName).IsEmpty(); }, 5)) << nodeName;
        Tap(AreaOf(nodeName).Centre());
    }

    void UseServer(std::string baseUrl) {
        baseUrl.pop_back();
        options.serverUrl = baseUrl;
        Restart();
    }
};

/// A run whose ad server says what the test tells it to, and remembers the uploads.
class AdTest : public AdScreenTest {
protected:
    using Json = nlohmann::json;

    AdTest() { UseServer(server.baseUrl()); }

    static AdManager& manager() { return AdManager::instance(); }

    /// An entry with the keys of every network, good for any of the three lists.
    static Json Network(std::string code, int priority = 1, Json changes = Json::object()) {
        Json entry{{"ad_code", code}, {"movie_code", code}, {"priority", std::to_string(priority)}, {"spot_id", "7"}};
        for (const char* key : {"api_key", "mediation_id", "banner_ad_unit_id", "ad_unit_id", "game_id"})
            entry[key] = "secret";
        entry.update(changes);
        return entry;
    }

    void FetchBytes(std::string_view reply) {
        Answer("get_adnetwork", server::Response::Ok("application/msgpack", std::string(reply)));
        const RoutineHandle fetch = manager().GetAdNetwork();
        ASSERT_TRUE(StepUntil([&] { return !fetch.IsRunning(); }));
    }
    void Fetch(const Json& reply) { FetchBytes(AsText(Json::to_msgpack(reply))); }

    void Answer(const std::string& operation, server::Response response) {
        const std::lock_guard lock(mutex);
        answers[operation] = std::move(response);
    }

    /// Each accepted record, as "operation code type".
    std::vector<std::string> TakeUploads() {
        StepFrames(10);
        const std::lock_guard lock(mutex);
        return std::exchange(uploads, {});
    }

    /// Also what was recorded during an upload, which would wait for the next record.
    std::vector<std::string> TakeAllResults() {
        StepFrames(5);
        AdResult::instance().SendResult();
        return TakeUploads();
    }

private:
    server::Router Routes() {
        server::Router router;
        router.Add("/ads/index.php/", [this](const server::Request& request) {
            const std::lock_guard lock(mutex);
            if (answers.contains(request.subPath)) return answers[request.subPath];
            Json body = Json::from_msgpack(request.body);
            for (const Json& record : body["result"]) {
                uploads.push_back(fmt::format("{} {} {}", request.subPath, record["ad_code"].get<std::string>(),
                                              record["result_type"].get<int>()));
            }
            return server::Response::Ok("application/msgpack", "\x80");
        });
        return router;
    }

    std::mutex mutex;
    std::map<std::string, server::Response> answers;
    std::vector<std::string> uploads;
    server::HttpServer server{{}, Routes()};
};

}  // namespace luminar
