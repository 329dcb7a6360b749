#pragma once

#include <algorithm>
#include <cstdint>

#include "base/DateTime.h"

namespace luminar::server {

struct LifeRules {
    int cap = 5;  ///< Time restores lives up to here; gifts may go beyond.
    int secondsPerLife = 600;
};

/// A player's lives. Nothing ticks: `Recover` works out what the time since the last look has restored.
struct Lives {
    static constexpr int MOST = 9999;

    int count = 0;
    DateTime since;  ///< When the running period began. At the cap none runs, and it follows the clock.

    /// Comes before every use.
    void Recover(DateTime now, LifeRules rules) {
        const std::int64_t seconds = now.UnixSeconds() - since.UnixSeconds();
        const std::int64_t missing = std::max(rules.cap - count, 0);
        const std::int64_t restored = std::clamp<std::int64_t>(seconds / rules.secondsPerLife, 0, missing);
        count += static_cast<int>(restored);
        const bool periodRuns = count < rules.cap && seconds >= 0;
        since = periodRuns ? since.AddSeconds(static_cast<double>(restored * rules.secondsPerLife)) : now;
    }

    void Add(int lives) { count = std::clamp(count + lives, 0, MOST); }
};

}  // namespace luminar::server
