#pragma once

#include <chrono>
#include <functional>
#include <optional>

namespace luminar {

/// Declares that the game is waiting for something outside the frame loop: an answer, a search. The driver, whose
/// frames take no time, lets none pass while `isPending` says so. The question is asked on the main thread, between
/// frames, for as long as this object lives.
class PendingWork final {
public:
    explicit PendingWork(std::function<bool()> isPending);
    PendingWork(const PendingWork&) = delete;
    PendingWork& operator=(const PendingWork&) = delete;
    ~PendingWork();

    static bool Any();

private:
    bool HoldsTime();

    std::function<bool()> isPending;
    std::optional<std::chrono::steady_clock::time_point> pendingSince;
};

}  // namespace luminar
