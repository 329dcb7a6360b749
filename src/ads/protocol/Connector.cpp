/*
 * Sends one request to the ad server and hands the reply to the derived class. _Connect adds the
 * common keys, posts the message, unpacks the answer, applies the log switches and calls
 * ParseResponse. Failures end in a warning and leave success false, so callers check that flag
 * once the routine is done.
 */
#include "ads/protocol/Connector.h"

#include <nlohmann/json.hpp>

#include "ads/AdResult.h"
#include "base/Log.h"
#include "platform/Application.h"
#include "platform/net/HttpRequest.h"

namespace luminar {
namespace {

/// Start-up waits for two requests.
constexpr double TIME_LIMIT = 3;
// 256 KiB.
constexpr std::size_t REPLY_SIZE_LIMIT = 256 << 10;

AdMessage CreatePostData() {
    const AdConfig& config = AdConfig::instance();
    return {{"app_code", config.appCode},
            {"ver_lib", AdConfig::LIBRARY_VERSION},
            {"os_code", Connector::OS_CODE},
            {"ver_app", config.appVersion},
            {"ver_unity", Application::Version()}};
}

void ApplyLogSwitches(const AdMessage& reply) {
    AdResult& log = AdResult::instance();
    // Both switches are optional; without its key a setting keeps its value.
    if (reply.contains("result_send_mode")) {
        const auto mode = static_cast<AdConfig::ResultSendMode>(IntegerAt(reply, "result_send_mode"));
        // An unknown mode acts as EveryTime, and stored as it came it would make the saved log unreadable.
        log.resultSendMode = IsEnumerator(mode) ? mode : AdConfig::ResultSendMode::EveryTime;
    }
    if (reply.contains("enable_unity_analytics")) {
        // The text "1" turns it on, and any other text turns it off.
        log.enableEngineAnalytics = TextAt(reply, "enable_unity_analytics") == "1";
    }
}

}  // namespace

Routine Connector::_Connect(std::string_view path, AdMessage fields) {
    // Cleared first, so that a failure on any path below does not leave an earlier success
    // standing.
    success = false;
    const std::string url = AdConfig::instance().AD_SERVER_URL() + std::string(path);
    // The common keys win over fields of the same name. A null message, as from an empty list of
    // results, becomes a map here.
    fields.update(CreatePostData());
    Log::Debug("{}\n{}", url, DumpAdMessage(fields));

    const HttpOptions options{
        .headers = {{"Content-Type", "application/msgpack"}}, .timeLimit = TIME_LIMIT, .sizeLimit = REPLY_SIZE_LIMIT};
    const HttpRequest request = HttpRequest::Post(url, AdMessage::to_msgpack(fields), options);
    co_await request.Done();
    if (!request.error().empty()) co_return Log::Warning("the ad server failed to answer {}: {}", url, request.error());

    try {
        const AdMessage reply = ConvertMsgPackData(request.body());
        Log::Debug("{}", DumpAdMessage(reply));
        // Applied before the operation's own keys, so the switches hold even if ParseResponse
        // throws.
        ApplyLogSwitches(reply);
        ParseResponse(reply);
        // Set last, after ParseResponse has accepted the reply.
        success = true;
    } catch (const std::exception& error) {
        Log::Warning("the ad server's reply is unusable: {}", error.what());
    }
}

}  // namespace luminar
