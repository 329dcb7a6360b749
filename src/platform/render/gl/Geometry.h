#pragma once

#include <span>

#include "platform/render/Vertex.h"
#include "platform/render/gl/Handle.h"

namespace luminar::gl {

/// Triangles on the graphics card, drawn as they are or once for each of some instances.
class Geometry final {
public:
    struct Instance {
        Matrix placement;
        Color color;
    };

    Geometry();
    explicit Geometry(const Mesh& mesh);

    /// Replaces the triangles, for geometry that is made anew in every frame.
    void Fill(std::span<const Vertex> vertices, std::span<const int> triangles, GLenum usage = GL_STREAM_DRAW);
    void Draw() const;
    void Draw(std::span<const Instance> instances) const;

private:
    VertexArray layout;
    Buffer vertexBuffer;
    Buffer indexBuffer;
    Buffer instanceBuffer;
    GLsizei indexCount = 0;
};

}  // namespace luminar::gl
