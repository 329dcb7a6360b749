#include "tools/drive/Pace.h"

#include <thread>

#include "base/Numbers.h"
#include "platform/Runtime.h"

namespace luminar {

void Pace::Step() {
    using std::chrono::steady_clock;
    if (speed) {
        // Time lost to a stall is not made up for: the other players' games were not hurrying meanwhile.
        nextFrame = std::max(nextFrame, steady_clock::now());
        std::this_thread::sleep_until(nextFrame);
        nextFrame += std::chrono::nanoseconds(RoundToInt(1e9 / FRAMES_PER_SECOND / *speed));
    } else {
        runtime.AwaitPendingWork();
    }
    if (!runtime.quitRequested()) runtime.Step(1.0 / FRAMES_PER_SECOND);
}

void Pace::Run(double seconds) {
    for (int frames = RoundToInt(seconds * FRAMES_PER_SECOND); frames > 0 && !runtime.quitRequested(); --frames) Step();
}

bool Pace::Await(const std::function<bool()>& condition) {
    for (int frames = 0; !condition(); ++frames) {
        if (frames == PATIENCE * FRAMES_PER_SECOND || runtime.quitRequested()) return false;
        Step();
    }
    return true;
}

}  // namespace luminar
