/*
 * Owns the SDL video subsystem, the window, the OpenGL ES context and the renderer as one object,
 * held in a single shared slot. `OpenWindow` and `Any` both go through `Open`, which empties the
 * slot, starts video, creates the window, context and renderer in that order, and fills the slot
 * only on success. `Present` and the two conversions share `Letterbox`, so pointer positions match
 * the picture as it is shown.
 */
#include "platform/window/Display.h"

#include <SDL.h>

#include "platform/Application.h"
#include "platform/Singleton.h"

namespace luminar {
namespace {

/// Of the desktop's free area; the rest is for the window's frame.
constexpr float DESKTOP_SHARE = 0.92f;
constexpr int LEAST_SIDE = 160;

Vec2 ScreenSize() {
    return {Screen::Width(), Screen::Height()};
}

/// The largest rectangle of the screen's proportions in the middle of an area.
Rect Letterbox(Vec2 area) {
    // A 400 by 800 screen in a 1000 by 1000 area has room for 2.5 and 1.25 times its size; the
    // smaller factor gives 500 by 1000, with bars of 250 on either side.
    const Vec2 room = area / ScreenSize();
    return Rect::Around(area / 2.f, ScreenSize() * std::min(room.x, room.y));
}

glm::ivec2 FirstWindowSize() {
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return ScreenSize();
    // Never larger than the logical screen. A 1080 by 1920 screen on a free area of 1920 by 1080
    // is limited by the height, 993.6, and opens at 559 by 994.
    return glm::round(glm::min(Letterbox(Vec2(desktop.w, desktop.h) * DESKTOP_SHARE).Size(), ScreenSize()));
}

/// Without a desktop SDL falls back on a driver that shows nothing. That will do only when it was asked for.
bool StartDesktopVideo() {
    if (SDL_getenv("SDL_VIDEODRIVER")) return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY")) return false;
    // X11 is tried first even under Wayland, which serves as the fallback.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

bool StartOffscreenVideo() {
    // The override priority lets this win over an `SDL_VIDEODRIVER` in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Nobody would read the event that SDL makes of an interrupt.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

// Has to run before the window is created, because SDL reads these attributes then.
void AskForGles3() {
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

}  // namespace

Result<Display*> Display::OpenWindow(const std::string& title) {
    return Open(title, /*offscreen=*/false);
}

Result<Display*> Display::Any() {
    Display* present = Lazy<std::unique_ptr<Display>>().get();
    return present ? present : Open("", /*offscreen=*/true);
}

std::string Display::GraphicsDevice() {
    const Display* present = Lazy<std::unique_ptr<Display>>().get();
    return present ? present->renderer().deviceName() : "";
}

Result<Display*> Display::Open(const std::string& title, bool offscreen) {
    auto& current = Lazy<std::unique_ptr<Display>>();
    // The old display must be gone first: its destructor shuts down video and resets hints, which
    // would undo the new one's setup. Pointers to it are invalid from here on, even if opening
    // fails.
    current.reset();

    // Made before video starts, so that each early return below cleans up through the destructor.
    std::unique_ptr<Display> display(new Display());
    if (offscreen && !StartOffscreenVideo()) return Failure{std::string("cannot draw offscreen: ") + SDL_GetError()};
    if (!offscreen && !StartDesktopVideo()) return Failure{"there is no display to open a window on"};

    AskForGles3();
    const glm::ivec2 size = offscreen ? glm::ivec2(ScreenSize()) : FirstWindowSize();
    const Uint32 flags = offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    display->sdlWindow = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                          flags | SDL_WINDOW_OPENGL);
    if (display->sdlWindow) display->context = SDL_GL_CreateContext(display->sdlWindow);
    // Also catches a window that could not be created, since the context then stays null.
    if (!display->context) return Failure{std::string("OpenGL ES 3.0 is not available: ") + SDL_GetError()};
    if (!offscreen) SDL_SetWindowMinimumSize(display->sdlWindow, LEAST_SIDE, LEAST_SIDE);

    display->drawing = std::make_unique<Renderer>();
    current = std::move(display);
    return current.get();
}

Display::~Display() {
    // The renderer goes while its context still exists; left to the member's own destruction, it
    // would outlive it.
    drawing.reset();
    if (context) SDL_GL_DeleteContext(context);
    if (sdlWindow) SDL_DestroyWindow(sdlWindow);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // Otherwise the offscreen driver's override would outrank the plain hint that
    // `StartDesktopVideo` sets for a later window.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    SDL_ResetHint(SDL_HINT_NO_SIGNAL_HANDLERS);
}

void Display::Present() const {
    glm::ivec2 pixels;
    // Pixels, which can outnumber the window's points on a dense display; `WindowSize` gives the
    // points that mouse events use.
    SDL_GL_GetDrawableSize(sdlWindow, &pixels.x, &pixels.y);
    // Keeps at least one pixel each way, however small the window.
    const glm::ivec2 size = glm::max(glm::round(Letterbox(pixels).Size()), 1.f);
    const glm::ivec2 corner = (pixels - size) / 2;
    drawing->DrawToWindow({corner.x, corner.y, size.x, size.y});
    SDL_GL_SwapWindow(sdlWindow);
}

Vec2 Display::WindowSize() const {
    glm::ivec2 size;
    SDL_GetWindowSize(sdlWindow, &size.x, &size.y);
    return size;
}

Vec2 Display::ToScreen(Vec2 windowPoint) const {
    const Rect shown = Letterbox(WindowSize());
    const Vec2 share = (windowPoint - shown.min) / shown.Size();
    // Window points count downwards and the screen upwards, hence the flip. A point in the bars
    // gives a position outside the screen, which `DesktopInput` relies on to refuse presses there.
    return Vec2(share.x, 1 - share.y) * ScreenSize();
}

Vec2 Display::ToWindow(Vec2 screenPoint) const {
    const Vec2 share = screenPoint / ScreenSize();
    return Letterbox(WindowSize()).At({share.x, 1 - share.y});
}

}  // namespace luminar
