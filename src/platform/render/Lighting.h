#pragma once

#include <vector>

#include "platform/Math.h"
#include "platform/scene/Layer.h"

namespace luminar {

/// The light that falls on a mesh, as the shader takes it.
struct Lighting {
    /// From the scene's `Light`s.
    static Lighting OfLayer(Layer layer);
    /// For meshes among widgets: from the upper left, in front.
    static Lighting OfCanvas();

    bool operator==(const Lighting&) const = default;

    Vec3 ambient{0, 0, 0};
    /// A point with w = 1, or the direction towards the light with w = 0.
    std::vector<Vec4> places;
    /// w is one over the range.
    std::vector<Vec4> colors;
};

}  // namespace luminar
