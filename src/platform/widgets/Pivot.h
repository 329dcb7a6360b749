#pragma once

#include "platform/Math.h"

namespace luminar {

/// One of the nine notable points of a rectangle.
enum class Pivot { TOP_LEFT, TOP, TOP_RIGHT, LEFT, CENTER, RIGHT, BOTTOM_LEFT, BOTTOM, BOTTOM_RIGHT };

/// From (0, 0) for the bottom-left to (1, 1) for the top-right.
constexpr Vec2 PivotPoint(Pivot pivot) {
    const int index = static_cast<int>(pivot);
    return {index % 3 * 0.5f, 1 - index / 3 * 0.5f};
}

}  // namespace luminar
