#pragma once

#include "platform/render/Mesh.h"

namespace luminar {

/// A corner of a triangle, with all that belongs to it.
struct Vertex {
    /// What the mesh leaves out is given its default.
    static Vertex Of(const Mesh& mesh, std::size_t index) {
        Vertex vertex{mesh.vertices[index]};
        if (index < mesh.normals.size()) vertex.normal = mesh.normals[index];
        if (index < mesh.uv.size()) vertex.uv = mesh.uv[index];
        if (index < mesh.colors.size()) vertex.color = mesh.colors[index];
        return vertex;
    }

    Vec3 position{0, 0, 0};
    /// A puzzle piece is never lit: there, x and y are the place in its picture.
    Vec3 normal{0, 0, -1};
    Vec2 uv{0, 0};
    Color color;
};

}  // namespace luminar
