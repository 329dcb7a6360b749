#pragma once

#include <memory>
#include <optional>

#include "platform/Math.h"
#include "platform/scene/Component.h"

namespace luminar {

class Camera;
struct Mesh;

/// A shape that can be hit; `SetEnabled` switches it. Below a `Panel` it takes the touches of widgets (see
/// `TouchListener`); anywhere else it is found by `CastRay`. Neither kind blocks the other, unless the widget's shape
/// `hidesWorld`.
class HitShape : public Component {
public:
    /// Below a `Panel`: while its node is active, neither `CastPointer` nor a widget below it takes a touch where it
    /// lies, even while the shape itself is switched off, as it is while it fades in. For a message after which
    /// nothing else may be done.
    bool hidesWorld = false;

    /// How far along a ray in the node's own space the shape is met. The direction need not be of length 1.
    virtual std::optional<float> Intersect(Vec3 origin, Vec3 direction) const = 0;
    std::optional<float> Intersect(const Ray& worldRay) const;
    /// The middle of the shape, in the node's own space.
    virtual Vec3 Middle() const = 0;

private:
    void OnWake() override;
};

/// A box, which may be flat, in its node's own space.
class HitBox final : public HitShape {
public:
    explicit HitBox(Vec3 size = {1, 1, 1}, Vec3 centre = {0, 0, 0}) : size(size), centre(centre) {}

    std::optional<float> Intersect(Vec3 origin, Vec3 direction) const override;
    Vec3 Middle() const override { return centre; }

    Vec3 size;
    Vec3 centre;
};

/// The triangles of a mesh, from either side.
class HitMesh final : public HitShape {
public:
    explicit HitMesh(std::shared_ptr<const Mesh> mesh) : mesh(std::move(mesh)) {}

    std::optional<float> Intersect(Vec3 origin, Vec3 direction) const override;
    Vec3 Middle() const override;

private:
    std::shared_ptr<const Mesh> mesh;
};

struct RayHit {
    Ref<Node> node;
    Vec3 point;
    float distance;
};

/// The nearest live shape on a ray through the world.
std::optional<RayHit> CastRay(const Ray& ray, float maxDistance);
/// The same for the ray of `camera` through the pointer, unless a widget that hides the world lies over the pointer.
std::optional<RayHit> CastPointer(const Camera& camera, float maxDistance);

}  // namespace luminar
