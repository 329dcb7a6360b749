/*
 * Steps and draws frames one after another, timing each with a processor clock and a wall clock,
 * and reduces the samples to median, 99th percentile and maximum. It also notes the highest draw
 * call count and the memory held at the end.
 */
#include "tools/drive/FrameMeter.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>

#include "platform/Runtime.h"
#include "platform/render/Renderer.h"
#include "platform/window/Display.h"
#include "tools/drive/Pace.h"

namespace luminar {
namespace {

// Counts only the calling thread's processor time, so it has to be read on the thread that runs
// Step. Time spent blocked does not count.
double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double WallMilliseconds() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

FrameMeter::Figures FrameMeter::Measure(int frames) {
    Figures figures{.frames = frames};
    std::vector<double> step;
    std::vector<double> work;
    std::vector<double> whole;
    for (int frame = 0; frame < frames && !runtime.quitRequested(); ++frame) {
        // Finishes background work before either clock is read, which keeps the wait out of the
        // samples.
        runtime.AwaitPendingWork();
        const double wallStart = WallMilliseconds();
        const double threadStart = ThreadMilliseconds();
        runtime.Step(1.0 / Pace::FRAMES_PER_SECOND);
        step.push_back(ThreadMilliseconds() - threadStart);
        display.Present();
        // Measured from the same start as `step`, so `work` includes it.
        work.push_back(ThreadMilliseconds() - threadStart);
        whole.push_back(WallMilliseconds() - wallStart);
        figures.mostDrawCalls = std::max(figures.mostDrawCalls, display.renderer().drawCalls());
    }
    figures.step = SpreadOf(std::move(step));
    figures.work = SpreadOf(std::move(work));
    figures.whole = SpreadOf(std::move(whole));
    figures.residentMegabytes = ResidentMegabytes();
    return figures;
}

// The second field of statm is the resident size in pages: 25600 pages of 4096 bytes make 100 MB.
// The result is 0 if the file cannot be read.
double FrameMeter::ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    double pages = 0;
    double resident = 0;
    statm >> pages >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

FrameMeter::Spread FrameMeter::SpreadOf(std::vector<double> milliseconds) {
    if (milliseconds.empty()) return {};
    std::ranges::sort(milliseconds);
    const auto at = [&](double share) {
        // The index is rounded down: of 60 samples, the median is number 29 and p99 number 58,
        // counted from 0.
        return milliseconds[static_cast<std::size_t>(share * (milliseconds.size() - 1))];
    };
    return {.median = at(0.5), .p99 = at(0.99), .most = milliseconds.back()};
}

}  // namespace luminar
