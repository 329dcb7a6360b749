/*
 * Assembles and reshapes triangle meshes. `Add` grows the builder itself, whereas the other
 * shaping methods return a changed copy, so calls can be chained and a part reused. Most of them
 * alter vertices alone and leave the indexes untouched; `BoxMapped` and `Smoothed` rebuild both,
 * since they may have to split vertices. `Build` finally copies the result into a shared constant
 * mesh.
 */
#include "platform/render/MeshBuilder.h"

#include <array>
#include <glm/ext/matrix_transform.hpp>
#include <glm/matrix.hpp>
#include <map>

#include "base/Numbers.h"

namespace luminar {
namespace {

/// Equal for points that differ by rounding only.
std::array<long, 3> KeyOf(Vec3 point) {
    // Rounds to steps of 0.0001, so that 0.50001 and 0.5 both become 5000.
    return {std::lround(point.x * 1e4), std::lround(point.y * 1e4), std::lround(point.z * 1e4)};
}

}  // namespace

MeshBuilder& MeshBuilder::Add(const MeshBuilder& part) {
    // Adding a builder to itself would lengthen the lists while they are being read, so a copy is
    // added instead.
    if (&part == this) return Add(MeshBuilder(part));
    // The indexes must go first, while the count is still the old one: with 4 vertices present,
    // the part's index 0 becomes 4.
    for (const int index : part.triangles) triangles.push_back(Count(vertices) + index);
    vertices.insert(vertices.end(), part.vertices.begin(), part.vertices.end());
    return *this;
}

MeshBuilder MeshBuilder::Changed(const std::function<void(Vertex&)>& change) const {
    MeshBuilder changed = *this;
    for (Vertex& vertex : changed.vertices) change(vertex);
    return changed;
}

void MeshBuilder::ReverseWinding() {
    // Swapping two corners of a triangle turns clockwise into anticlockwise, and so changes which
    // side is its front.
    for (std::size_t i = 0; i < triangles.size(); i += 3) std::swap(triangles[i + 1], triangles[i + 2]);
}

MeshBuilder MeshBuilder::Moved(Vec3 offset) const {
    return Changed([&](Vertex& vertex) { vertex.position += offset; });
}

MeshBuilder MeshBuilder::Turned(Vec3 eulerAngles) const {
    return Transformed(RotationMatrix(eulerAngles));
}

MeshBuilder MeshBuilder::Scaled(Vec3 factors) const {
    return Transformed(glm::scale(Matrix(1), factors));
}

MeshBuilder MeshBuilder::Transformed(const Matrix& matrix) const {
    // The inverse transpose keeps normals at right angles to surfaces under uneven scaling:
    // doubling x halves a normal's x before it is normalised. The matrix must be invertible, so no
    // factor may be 0.
    const glm::mat3 forNormals = glm::transpose(glm::inverse(glm::mat3(matrix)));
    MeshBuilder changed = Changed([&](Vertex& vertex) {
        vertex.position = TransformPoint(matrix, vertex.position);
        vertex.normal = glm::normalize(forNormals * vertex.normal);
    });
    // A mirroring such as scale (-1, 1, 1) has a negative determinant and would leave the fronts
    // facing inwards.
    if (glm::determinant(forNormals) < 0) changed.ReverseWinding();
    return changed;
}

MeshBuilder MeshBuilder::InsideOut() const {
    MeshBuilder changed = Changed([](Vertex& vertex) { vertex.normal = -vertex.normal; });
    changed.ReverseWinding();
    return changed;
}

MeshBuilder MeshBuilder::Tinted(Color color) const {
    return Painted([=](Vec3, Vec3) { return color; });
}

MeshBuilder MeshBuilder::Painted(const std::function<Color(Vec3, Vec3)>& paint) const {
    return Changed([&](Vertex& vertex) { vertex.color = vertex.color * paint(vertex.position, vertex.normal); });
}

MeshBuilder MeshBuilder::WithUv(Rect uv) const {
    return Changed([&](Vertex& vertex) { vertex.uv = uv.At(vertex.uv); });
}

MeshBuilder MeshBuilder::Mapped(const std::function<Vec2(Vec3, Vec3)>& uvOf) const {
    return Changed([&](Vertex& vertex) { vertex.uv = uvOf(vertex.position, vertex.normal); });
}

MeshBuilder MeshBuilder::BoxMapped(float tileSize) const {
    // Each triangle is projected as a whole, so a vertex is split where the axis changes.
    MeshBuilder mapped;
    // Maps an old vertex and a projection axis to the new vertex, so triangles that agree on the
    // axis go on sharing it.
    std::map<std::pair<int, int>, int> made;
    for (std::size_t first = 0; first < triangles.size(); first += 3) {
        Vec3 facing(0);
        // The axis comes from the vertex normals, which must therefore be set before this call.
        for (int corner = 0; corner < 3; ++corner) facing += vertices[triangles[first + corner]].normal;
        facing = glm::abs(facing);
        // The largest part wins, and a tie goes to y, then z: a summed normal of (1, 2, 0.5) is
        // projected along y.
        const int axis = facing.y >= std::max(facing.x, facing.z) ? 1 : facing.x > facing.z ? 0 : 2;
        for (int corner = 0; corner < 3; ++corner) {
            const auto [entry, isNew] = made.try_emplace({triangles[first + corner], axis}, Count(mapped.vertices));
            mapped.triangles.push_back(entry->second);
            if (!isNew) continue;
            Vertex& vertex = mapped.vertices.emplace_back(vertices[triangles[first + corner]]);
            // Projecting along x keeps (z, y), along y (x, z) and along z (x, y). With tiles of
            // size 2, x = 3 gives u = 1.5.
            vertex.uv = Vec2(vertex.position[axis == 0 ? 2 : 0], vertex.position[axis == 1 ? 2 : 1]) / tileSize;
        }
    }
    return mapped;
}

// Works in two passes, because a corner's normal needs every face that meets at its point.
// `crease` is the largest angle in degrees between faces that are still blended.
MeshBuilder MeshBuilder::Smoothed(float crease) const {
    struct Corner {
        int vertex;
        Vec3 faceNormal;
        float weight;
    };
    std::vector<Corner> corners;
    std::map<std::array<long, 3>, std::vector<Corner>> cornersAt;
    for (std::size_t i = 0; i < triangles.size(); ++i) {
        // Counts round the triangle from corner `i`: for i = 4, steps 0, 1 and 2 give corners 4, 5
        // and 3.
        const auto point = [&](std::size_t step) { return vertices[triangles[i - i % 3 + (i + step) % 3]].position; };
        // A triangle with two corners in one place has no direction. All its corners are skipped,
        // so it is missing from the result.
        if (KeyOf(point(0)) == KeyOf(point(1)) || KeyOf(point(1)) == KeyOf(point(2)) ||
            KeyOf(point(2)) == KeyOf(point(0))) {
            continue;
        }
        const Vec3 across = glm::cross(point(1) - point(0), point(2) - point(0));
        // This is twice the triangle's area. It is 0 when the corners lie in a line; then an
        // upward normal stands in, with a weight so small that any real face outweighs it.
        const float area = glm::length(across);
        const float angle = std::atan2(area, glm::dot(point(1) - point(0), point(2) - point(0)));
        // Large faces count for more, so that a narrow bevel does not bend the plane beside it.
        corners.push_back({triangles[i], area > 0 ? across / area : Vec3(0, 1, 0), area * angle + 1e-20f});
        cornersAt[KeyOf(point(0))].push_back(corners.back());
    }

    // The slack keeps rounding from parting faces that lie right at the crease: 60 degrees gives
    // 0.4999 instead of 0.5.
    const float leastAgreement = std::cos(glm::radians(crease)) - 1e-4f;
    MeshBuilder smoothed;
    std::map<std::pair<int, std::array<long, 3>>, int> made;
    for (const Corner& corner : corners) {
        Vertex vertex = vertices[corner.vertex];
        // Doubles, because squaring a weight near 1e-20 for the length leaves the normal range of
        // a float.
        glm::dvec3 sum(0);
        // Looked up by position, not by index, so shading also runs smoothly across vertices that
        // were split for their uv.
        for (const Corner& other : cornersAt[KeyOf(vertex.position)]) {
            if (glm::dot(other.faceNormal, corner.faceNormal) >= leastAgreement) sum += other.faceNormal * other.weight;
        }
        vertex.normal = glm::length(sum) > 0 ? Vec3(glm::normalize(sum)) : corner.faceNormal;
        // Corners share a new vertex only if both the old vertex and the normal match: a cube with
        // 8 shared vertices and a crease of 30 ends up with 24.
        const auto [entry, isNew] = made.try_emplace({corner.vertex, KeyOf(vertex.normal)}, Count(smoothed.vertices));
        if (isNew) smoothed.vertices.push_back(vertex);
        smoothed.triangles.push_back(entry->second);
    }
    return smoothed;
}

std::shared_ptr<const Mesh> MeshBuilder::Build(std::string name) const {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = std::move(name);
    mesh->triangles = triangles;
    // Each vertex adds one entry to all four lists, which keeps them equally long as `Mesh`
    // demands.
    for (const Vertex& vertex : vertices) {
        mesh->vertices.push_back(vertex.position);
        mesh->normals.push_back(vertex.normal);
        mesh->uv.push_back(vertex.uv);
        mesh->colors.push_back(vertex.color);
    }
    return mesh;
}

}  // namespace luminar
