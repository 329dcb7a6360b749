#pragma once

#include <cstdint>
#include <functional>

#include "base/DateTime.h"

namespace luminar {

/// The clocks of a run. All stand still within a frame.
class Clock final {
public:
    /// Seconds of game time since the previous frame; a stall counts as a third of a second at most.
    static float FrameTime();
    /// Seconds of game time since the start. It stops while the game is paused.
    static double GameTime();
    /// Seconds since the start, pauses and stalls included. It never goes back.
    static double RealTime();
    /// The local date and time.
    static DateTime Now();
    static std::int64_t FrameNumber();

    /// `Now` for other threads; it may outlive the run.
    static std::function<DateTime()> SharedNow();
};

}  // namespace luminar
