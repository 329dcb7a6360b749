#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Math.h"

namespace luminar {

/// Triangles, clockwise seen from their front. It is shared as a constant once it is filled; `MeshBuilder` makes the
/// usual shapes.
struct Mesh {
    std::string name;
    std::vector<Vec3> vertices;
    /// Each of these three is empty or has an entry for every vertex.
    std::vector<Vec3> normals;
    std::vector<Vec2> uv;
    std::vector<Color> colors;
    /// Three indexes into `vertices` for each.
    std::vector<int> triangles;
};

}  // namespace luminar
