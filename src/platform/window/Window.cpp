#include "platform/window/Window.h"

#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <thread>

#include "platform/Runtime.h"
#include "platform/window/DesktopInput.h"
#include "platform/window/Display.h"

namespace luminar {
namespace {

/// Lets frames follow one another at the game's rate. A late frame is not made up for.
class Metronome final {
public:
    /// Waits for the next beat, and gives the seconds since the last.
    double Beat() {
        const std::chrono::nanoseconds period(std::nano::den / std::max(Application::frameRate(), 1));
        due = std::max(due + period, Now());
        std::this_thread::sleep_until(due);
        const Instant previous = std::exchange(last, Now());
        return std::chrono::duration<double>(last - previous).count();
    }

private:
    using Instant = std::chrono::steady_clock::time_point;

    static Instant Now() { return std::chrono::steady_clock::now(); }

    Instant last = Now();
    Instant due = last;
};

/// Gives up smooth edges for a while on a machine that cannot keep the pace with them.
class QualityGovernor final {
public:
    /// Whether the next frame may be smooth, given how long the last one took.
    bool Allows(double frameSeconds) {
        rest -= frameSeconds;
        const bool late = frameSeconds * std::min(Application::frameRate(), FLUID_RATE) > 1.15;
        lateFrames = rest > 0 ? 0 : std::max(lateFrames + (late ? 1 : -1), 0);
        if (lateFrames > PATIENCE) rest = REST_SECONDS;
        return rest <= 0;
    }

private:
    static constexpr int FLUID_RATE = 30;
    static constexpr int PATIENCE = 20;
    static constexpr double REST_SECONDS = 60;

    int lateFrames = 0;
    double rest = 0;
};

void SetIcon(SDL_Window* window) {
    if (SDL_Surface* icon = IMG_Load((ShareFolder() / "resources/Icon.png").c_str())) {
        SDL_SetWindowIcon(window, icon);
        SDL_FreeSurface(icon);
    }
}

/// False when the window has been closed.
bool HandleEvents(DesktopInput& input) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) return false;
        input.Handle(event);
    }
    return true;
}

}  // namespace

Status RunInWindow(Runtime& runtime, std::string_view title) {
    const Result<Display*> opened = Display::OpenWindow(std::string(title));
    if (!opened) return Failure{opened.error()};
    const Display& display = **opened;
    SetIcon(display.window());
    SDL_GL_SetSwapInterval(1);

    DesktopInput input(display);
    Metronome metronome;
    QualityGovernor governor;
    while (!runtime.quitRequested()) {
        const double seconds = metronome.Beat();
        if (!HandleEvents(input)) break;
        const bool minimised = SDL_GetWindowFlags(display.window()) & SDL_WINDOW_MINIMIZED;
        if (minimised != runtime.paused()) runtime.SetPaused(minimised);
        runtime.Step(seconds);
        input.FollowTextField();
        display.renderer().smoothEdges = governor.Allows(seconds);
        if (!minimised) display.Present();
    }
    return {};
}

}  // namespace luminar
