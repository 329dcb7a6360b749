/*
 * Finds where rays meet the shapes of the scene. `CastPointer` turns the pointer into a world ray,
 * `CastRay` tries it on each live shape outside a `Panel`, and `HitShape` carries it into the
 * node's own space for the box or mesh test. A distance is a multiple of the ray's direction,
 * which lets results from differently scaled nodes be compared.
 */
#include "platform/input/HitBox.h"

#include <glm/gtx/intersect.hpp>
#include <limits>

#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Mesh.h"
#include "platform/scene/Roster.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/TouchDispatcher.h"

namespace luminar {

void HitShape::OnWake() {
    // Enrolled under the base type, so `CastRay` finds boxes and meshes in one list.
    Roster<HitShape>::Enrol(*this);
    TouchDispatcher::instance();
}

std::optional<float> HitShape::Intersect(const Ray& worldRay) const {
    const Vec3 origin = node().ToLocal(worldRay.origin);
    // Subtracting two converted points cancels the node's position but keeps its scale. At scale 2
    // a direction of length 1 becomes 0.5, so a surface 3 local units away is met at 6, the
    // distance in the world.
    const Vec3 direction = node().ToLocal(worldRay.origin + worldRay.direction) - origin;
    // A shape that is scaled to nothing has no space of its own.
    if (!std::isfinite(glm::dot(origin, direction))) return std::nullopt;
    return Intersect(origin, direction);
}

std::optional<float> HitBox::Intersect(Vec3 origin, Vec3 direction) const {
    const Vec3 half = glm::abs(size) / 2.f;
    const Vec3 start = origin - centre;
    // Starting at 0 rejects boxes behind the origin and gives 0 for a ray that begins inside. A
    // box of size 2 met from 5 units before its centre is entered at 4 and left at 6.
    float enter = 0;
    float leave = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to these two faces never crosses them, and dividing by 0 could give NaN.
        // It only has to run between them.
        if (direction[axis] == 0) {
            if (std::abs(start[axis]) > half[axis]) return std::nullopt;
            continue;
        }
        const float one = (-half[axis] - start[axis]) / direction[axis];
        const float other = (half[axis] - start[axis]) / direction[axis];
        enter = std::max(enter, std::min(one, other));
        leave = std::min(leave, std::max(one, other));
    }
    // Equality counts as a hit, because a flat box is entered and left at the same distance.
    return enter <= leave ? std::optional(enter) : std::nullopt;
}

std::optional<float> HitMesh::Intersect(Vec3 origin, Vec3 direction) const {
    std::optional<float> nearest;
    for (std::size_t i = 0; i + 2 < mesh->triangles.size(); i += 3) {
        const auto corner = [&](int which) { return mesh->vertices[mesh->triangles[i + which]]; };
        Vec2 within;
        float distance = 0;
        if (!glm::intersectRayTriangle(origin, direction, corner(0), corner(1), corner(2), within, distance)) continue;
        // Triangles behind the origin are dropped, and the rest are compared, since their order
        // says nothing about depth.
        if (distance >= 0 && (!nearest || distance < *nearest)) nearest = distance;
    }
    return nearest;
}

Vec3 HitMesh::Middle() const {
    Vec3 sum(0);
    for (const Vec3& vertex : mesh->vertices) sum += vertex;
    // The divisor is at least 1, so a mesh without vertices gives the origin and not NaN.
    return sum / std::max(static_cast<float>(mesh->vertices.size()), 1.f);
}

std::optional<RayHit> CastRay(const Ray& ray, float maxDistance) {
    std::optional<RayHit> nearest;
    for (const HitShape* shape : Roster<HitShape>::Live()) {
        if (Panel::Of(shape->node())) continue;
        const auto distance = shape->Intersect(ray);
        // A hit at exactly `maxDistance` counts. Of two shapes at equal distance, the first in the
        // roster stays.
        if (!distance || *distance > maxDistance || (nearest && *distance >= nearest->distance)) continue;
        nearest = {shape->node(), ray.origin + ray.direction * *distance, *distance};
    }
    return nearest;
}

std::optional<RayHit> CastPointer(const Camera& camera, float maxDistance) {
    const Vec2 pointer = Input::PointerPosition();
    if (TouchDispatcher::HidesWorldAt(Canvas::FromScreen(pointer))) return std::nullopt;
    return CastRay(camera.RayThrough(pointer), maxDistance);
}

}  // namespace luminar
