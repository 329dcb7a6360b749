#pragma once

#include <string>

#include "platform/Application.h"

namespace luminar {

/// One run of the game. It owns the scene, the routines and every singleton, and takes them with it when it goes, so
/// that a test can start afresh. There is one at a time, on one thread; the window and the driver each turn its frames.
class Runtime final {
public:
    explicit Runtime(RunOptions options);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    /// For a backend that needs this run's clock, and so can only be started after it.
    void SetServerUrl(std::string url);

    /// One frame, `seconds` after the last: input and services, `Step` of the active components, routines, `LateStep`,
    /// destruction, and the change of scene if one was asked for. Drawing is the caller's.
    void Step(double seconds);

    /// Tells every component. Frames while paused advance only the real and the wall clock.
    void SetPaused(bool paused);
    bool paused() const;

    bool quitRequested() const;

    /// Blocks while some `PendingWork` waits for another thread or for the network, for runs whose frames take no time.
    /// Work that stays pending for several seconds is taken to be stuck and is left to the game's own time limits.
    void AwaitPendingWork();
};

}  // namespace luminar
