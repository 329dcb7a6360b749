#pragma once

#include <chrono>
#include <functional>
#include <optional>

namespace luminar {

class Runtime;

/// Turns a driven game's frames, thirty to a second of game time. Without a speed they follow as fast as the machine
/// allows and hold while a request or a search is pending; with one they follow the wall clock, that many times as
/// fast.
class Pace final {
public:
    static constexpr int FRAMES_PER_SECOND = 30;
    /// Seconds of game time after which waiting fails.
    static constexpr int PATIENCE = 60;

    Pace(Runtime& runtime, std::optional<double> speed) : runtime(runtime), speed(speed) {}

    /// Does nothing once the game has quit.
    void Step();
    void Run(double seconds);
    /// False when the patience ran out or the game quit.
    bool Await(const std::function<bool()>& condition);

    bool FollowsWallClock() const { return speed.has_value(); }

private:
    Runtime& runtime;
    std::optional<double> speed;
    std::chrono::steady_clock::time_point nextFrame = std::chrono::steady_clock::now();
};

}  // namespace luminar
