#pragma once

#include <chrono>

namespace luminar {

/// Times work within one frame, during which the game's clocks stand still.
class Stopwatch final {
public:
    float ElapsedSeconds() const {
        return std::chrono::duration<float>(std::chrono::steady_clock::now() - start).count();
    }

private:
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

}  // namespace luminar
