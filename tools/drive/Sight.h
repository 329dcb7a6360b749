#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Math.h"

namespace luminar {

class HitShape;
class Node;

/// What a player could see and touch in this frame. Rectangles and points are pixels from the top-left corner of the
/// screen, as in a screenshot.
class Sight final {
public:
    enum class Kind { TEXT, SPRITE, OBJECT };

    struct Thing {
        /// A label's text, a sprite's picture, or the path of a touchable node.
        std::string name;
        Rect rect;
        const Node* node;
    };

    /// Each from top to bottom.
    static std::vector<Thing> Labels();
    static std::vector<Thing> Sprites();
    /// Those that a touch in their middle would reach, widgets and solid things alike.
    static std::vector<Thing> Touchables();

    /// Labels that contain `name`, sprites of that name, or touchables with a node of that name on their path.
    static std::vector<Thing> Find(Kind kind, std::string_view name);
    /// Whether a touch in the middle of a label or a sprite would reach the control that it is a part of.
    static bool TakesTouch(const Thing& thing);

    /// Between these coordinates and the platform's, which start at the bottom; it is the same step both ways.
    static Vec2 Flip(Vec2 point);
};

}  // namespace luminar
