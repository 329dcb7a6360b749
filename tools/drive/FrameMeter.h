#pragma once

#include <vector>

namespace luminar {

class Display;
class Runtime;

/// Turns frames as the window does, thirty to a second of game time, and measures each: the game's own work on its
/// thread, and the whole frame with the drawing. Requests and searches are let finish between frames, uncounted.
class FrameMeter final {
public:
    struct Spread {
        double median = 0;
        double p99 = 0;
        double most = 0;
    };

    struct Figures {
        int frames = 0;
        /// Milliseconds of the game thread's processor time for the frame's own step, before anything is drawn.
        Spread step;
        /// Milliseconds of the game thread's processor time for a frame, drawing commands included: what the game asks
        /// of the machine, less the rasterising that the renderer's own threads do.
        Spread work;
        /// Milliseconds of wall time for a frame: what the window would wait for.
        Spread whole;
        int mostDrawCalls = 0;
        double residentMegabytes = 0;
    };

    FrameMeter(Runtime& runtime, const Display& display) : runtime(runtime), display(display) {}

    Figures Measure(int frames);

    /// The memory that the process holds now.
    static double ResidentMegabytes();

private:
    static Spread SpreadOf(std::vector<double> milliseconds);

    Runtime& runtime;
    const Display& display;
};

}  // namespace luminar
