/*
 * Turns a callback into something a routine can await, by polling a shared flag that the action
 * keeps alive.
 */
#include "ads/AwaitCallback.h"

#include "platform/Clock.h"

namespace luminar {

Routine AwaitCallback(double limit, Callback<Action> start) {
    const auto called = std::make_shared<bool>(false);
    const double deadline = Clock::GameTime() + limit;
    start([called] { *called = true; });
    co_await Until([&] { return *called || Clock::GameTime() >= deadline; });
}

}  // namespace luminar
