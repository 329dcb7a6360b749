/*
 * Keeps triangles in OpenGL buffers and draws them with one call. A vertex array records which
 * buffer and offset feed each shader input, so drawing and filling bind it first. The default
 * constructor lays out the vertices, the one from a mesh adds the inputs that change per instance,
 * and a draw shows nothing until Fill has set the index count.
 */
#include "platform/render/gl/Geometry.h"

#include <cstddef>

namespace luminar::gl {
namespace {

/// As the surface shader has them.
enum Location : GLuint { POSITION, NORMAL, UV, COLOR, PLACEMENT, TINT = PLACEMENT + 4 };

// The pointer call also records whichever buffer is bound to GL_ARRAY_BUFFER, so bind the right
// one beforehand. Divisor 1 advances an input once per instance, 0 once per vertex.
template <class Record>
void Describe(GLuint location, int floats, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, floats, GL_FLOAT, false, sizeof(Record), reinterpret_cast<const void*>(offset));
    glVertexAttribDivisor(location, std::is_same_v<Record, Geometry::Instance> ? 1 : 0);
}

template <class Record>
void Send(GLenum kind, GLuint buffer, std::span<const Record> records, GLenum usage) {
    glBindBuffer(kind, buffer);
    glBufferData(kind, static_cast<GLsizeiptr>(records.size_bytes()), records.data(), usage);
}

}  // namespace

Geometry::Geometry() {
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    Describe<Vertex>(POSITION, 3, offsetof(Vertex, position));
    Describe<Vertex>(NORMAL, 3, offsetof(Vertex, normal));
    Describe<Vertex>(UV, 2, offsetof(Vertex, uv));
    Describe<Vertex>(COLOR, 4, offsetof(Vertex, color));
}

Geometry::Geometry(const Mesh& mesh) : Geometry() {
    std::vector<Vertex> vertices;
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) vertices.push_back(Vertex::Of(mesh, i));
    Fill(vertices, mesh.triangles, GL_STATIC_DRAW);

    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    // A matrix input takes one location per column: column 2 goes to location 6, at byte 32.
    for (GLuint column = 0; column < 4; ++column) Describe<Instance>(PLACEMENT + column, 4, column * sizeof(Vec4));
    Describe<Instance>(TINT, 4, offsetof(Instance, color));
}

void Geometry::Fill(std::span<const Vertex> vertices, std::span<const int> triangles, GLenum usage) {
    glBindVertexArray(layout);
    Send(GL_ARRAY_BUFFER, vertexBuffer, vertices, usage);
    // The index buffer's binding is stored in the bound vertex array, which is why Draw need not
    // bind it again.
    Send(GL_ELEMENT_ARRAY_BUFFER, indexBuffer, triangles, usage);
    indexCount = static_cast<GLsizei>(triangles.size());
}

void Geometry::Draw() const {
    glBindVertexArray(layout);
    glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr);
}

void Geometry::Draw(std::span<const Instance> instances) const {
    glBindVertexArray(layout);
    // New storage under the same buffer name leaves the recorded pointers valid.
    Send(GL_ARRAY_BUFFER, instanceBuffer, instances, GL_STREAM_DRAW);
    glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(instances.size()));
}

}  // namespace luminar::gl
