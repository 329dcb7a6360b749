#pragma once

#include <memory>
#include <string>

#include "platform/render/Image.h"

namespace luminar {

/// Draws the scene with OpenGL ES 3.0. It needs a current context for all its life, and there is one at a time.
class Renderer final {
public:
    /// Pixels of the window, from its bottom-left corner.
    struct Viewport {
        int x, y, width, height;
    };

    Renderer();
    ~Renderer();

    /// Draws the screen into a part of the window, at that part's resolution, and blackens the rest.
    void DrawToWindow(Viewport viewport);
    /// Draws the screen at its logical size and reads it back.
    Image DrawToImage();

    /// Of the latest picture.
    int drawCalls() const;
    /// The graphics device, as its driver names it.
    const std::string& deviceName() const { return device; }

    /// Whether the window's meshes are multisampled, which about doubles the work of a software renderer.
    bool smoothEdges = true;

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
    std::string device;
};

}  // namespace luminar
