/*
 * Supplies the steps that request classes share: resetting the outcome, waiting frame by frame for
 * the HTTP request, and logging the result. `reply` carries the body or the failure from
 * AwaitReply to the subclass.
 */
#include "client/ServerRequest.h"

#include "base/EnumName.h"
#include "base/Log.h"
#include "base/Numbers.h"
#include "platform/Clock.h"

namespace luminar {

Until ServerRequest::Done() {
    return Until([request = Ref<ServerRequest>(this)] { return request && request->isDone; });
}

void ServerRequest::ResetOutcome() {
    isDone = true;
    errorFlg = false;
    responseCode = ResponseCode::ERROR_NONE_DEFINED;
}

Routine ServerRequest::AwaitReply(HttpRequest request) {
    float timeOutCounter = 0;
    do {
        co_await NextFrame();
        // Adds up frame times, so the limit is checked once a frame: with frames of 0.5 s, a total
        // of 30 still waits and 30.5 gives up.
        timeOutCounter += Clock::FrameTime();
    } while (!request.IsDone() && timeOutCounter <= TIME_OUT);

    if (!request.IsDone()) {
        Log::Warning("the game server failed to answer {} within {} s", request.url(), TIME_OUT);
        reply = Failure{};
    } else if (!request.error().empty()) {
        Log::Warning("the game server failed to answer {}: {}", request.url(), request.error());
        reply = Failure{request.error()};
    } else {
        reply = request.body();
    }
}

void ServerRequest::Trace(std::string_view kind, std::string_view url) const {
    const DateTime now = Clock::Now();
    // Multiplying before dividing keeps the fraction in whole numbers: a quarter of a second gives
    // 250.
    const auto milliseconds = now.ticks % TimeSpan::TICKS_PER_SECOND * 1000 / TimeSpan::TICKS_PER_SECOND;
    Log::Debug("{} at {}.{:03} to {}{}\nresult: {} {}", kind, now.ToString(), milliseconds, url, form().Describe(),
               ToInt(responseCode), EnumName(responseCode));
}

}  // namespace luminar
