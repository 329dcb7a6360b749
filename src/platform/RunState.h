#pragma once

#include <atomic>
#include <memory>

#include "platform/Application.h"

namespace luminar {

/// What `Runtime` advances and `Application` and `Clock` report. Private to the platform.
struct RunState {
    /// Throws when no `Runtime` exists.
    static RunState& instance();

    explicit RunState(RunOptions options);

    RunOptions options;
    Random random;
    int frameRate = 30;
    bool paused = false;
    bool quitRequested = false;
    /// The real time at which the run ends of itself.
    std::optional<double> quitTime;

    std::int64_t frameNumber = 0;
    float frameTime = 0;
    double gameTime = 0;
    double realTime = 0;
    std::shared_ptr<std::atomic<DateTime>> now;
};

}  // namespace luminar
