/*
 * Reports the times that `Runtime` writes into the `RunState` once per step, which is why repeated
 * calls within a frame agree.
 */
#include "platform/Clock.h"

#include "platform/RunState.h"

namespace luminar {

float Clock::FrameTime() {
    return RunState::instance().frameTime;
}

double Clock::GameTime() {
    return RunState::instance().gameTime;
}

double Clock::RealTime() {
    return RunState::instance().realTime;
}

DateTime Clock::Now() {
    return *RunState::instance().now;
}

std::int64_t Clock::FrameNumber() {
    return RunState::instance().frameNumber;
}

std::function<DateTime()> Clock::SharedNow() {
    // Captures the shared pointer, not the `RunState`, so another thread can still read after the
    // run has ended; it then gets the last time stored.
    return [now = RunState::instance().now] { return now->load(); };
}

}  // namespace luminar
