#pragma once

#include <string>
#include <string_view>

#include "platform/Math.h"

namespace luminar {

class Node;

/// A panel above all others that outlives scenes. Its units are pixels of the screen, from the screen's middle, y up.
class Overlay final {
public:
    static constexpr int DEPTH = 1'000'000;

    static Node& Root();
};

/// Plain boxes and buttons on the overlay, for developers' screens. Call these in `Step`, in every frame in which they
/// are to be seen. Rectangles are pixels from the screen's top-left corner.
class OverlayGui final {
public:
    struct Area {
        float x, y, width, height;
    };

    static constexpr int DEFAULT_FONT_SIZE = 24;

    static void Box(Area area, std::string_view text = "", int fontSize = DEFAULT_FONT_SIZE);
    /// `lineSpacing` is added between the lines of a text of several.
    static void Text(Area area, std::string_view text, int fontSize = DEFAULT_FONT_SIZE, int lineSpacing = 0);
    /// True in the frame after it was clicked.
    static bool Button(Area area, std::string_view text, int fontSize = DEFAULT_FONT_SIZE);
};

}  // namespace luminar
