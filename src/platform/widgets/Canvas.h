#pragma once

#include <string_view>

#include "platform/Math.h"

namespace luminar {

class Node;

/// The flat space in which widgets live: design units, the origin in the middle of the screen, y up. A panel's world
/// coordinates are canvas coordinates. The canvas is 640 by 960 at least, and grows in one direction to fill the
/// screen.
class Canvas final {
public:
    static int Width();
    static int Height();
    static Rect Bounds();

    static Vec2 FromScreen(Vec2 screenPoint);
    static Vec2 ToScreen(Vec2 canvasPoint);

    /// A scene's root for its widgets: "UI Root", tagged "UIRoot", on the UI layer.
    static Node& CreateRoot();
    /// A child of `parent` that carries a `Panel`.
    static Node& CreatePanel(Node& parent, std::string_view name, int depth);
};

}  // namespace luminar
