#pragma once

#include <memory>
#include <string>

#include "base/Result.h"
#include "platform/Math.h"
#include "platform/render/Renderer.h"

struct SDL_Window;

namespace luminar {

/// The run's one place to draw: a window on the desktop or a surface that nobody sees, with its OpenGL ES context and
/// its renderer.
class Display final {
public:
    /// Takes the place of an offscreen one. The display lasts until the end of the run.
    static Result<Display*> OpenWindow(const std::string& title);
    /// The window if there is one, and else an offscreen display, which is made on first use.
    static Result<Display*> Any();
    /// The graphics device that draws the display, if one is open; empty otherwise.
    static std::string GraphicsDevice();

    Display(const Display&) = delete;
    ~Display();

    SDL_Window* window() const { return sdlWindow; }
    Renderer& renderer() const { return *drawing; }

    /// Draws the screen as large as it fits, and shows it.
    void Present() const;

    /// Between the desktop's points from the window's top-left corner, and pixels of the logical screen.
    Vec2 ToScreen(Vec2 windowPoint) const;
    Vec2 ToWindow(Vec2 screenPoint) const;

private:
    Display() = default;

    static Result<Display*> Open(const std::string& title, bool offscreen);
    Vec2 WindowSize() const;

    SDL_Window* sdlWindow = nullptr;
    void* context = nullptr;
    std::unique_ptr<Renderer> drawing;
};

}  // namespace luminar
