/*
 * Converts between screen pixels, world points and the matrices used for drawing. All of it rests
 * on two helpers: the node's placement without its scale, and half the visible extent at a given
 * distance. Because the projection matrix and the point conversions share them, a pixel picks the
 * spot that is drawn there.
 */
#include "platform/render/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/matrix.hpp>

#include "platform/Application.h"
#include "platform/scene/Roster.h"

namespace luminar {
namespace {

Vec2 ScreenSize() {
    return {Screen::Width(), Screen::Height()};
}

/// Where the camera stands and how it is turned; its scale means nothing.
Matrix Placement(const Camera& camera) {
    Matrix placement = camera.node().WorldMatrix();
    // Unit axes keep a scaled node from stretching the view and the distances measured in it. The
    // fourth column, the position, stays as it is.
    for (int axis = 0; axis < 3; ++axis) placement[axis] = glm::normalize(placement[axis]);
    return placement;
}

/// Half the width and height of what is seen at a distance.
Vec2 HalfExtent(const Camera& camera, float distance) {
    // A perspective view widens with distance: at 60 degrees and distance 10, half the height is
    // 10 * tan(30°), about 5.77.
    const float halfHeight =
        camera.orthographic ? camera.orthographicSize : distance * std::tan(glm::radians(camera.fieldOfView / 2));
    return ScreenSize() / ScreenSize().y * halfHeight;
}

}  // namespace

void Camera::OnWake() {
    Roster<Camera>::Enrol(*this);
}

Ray Camera::RayThrough(Vec2 screenPoint) const {
    // Taking the direction from two points suits both projections: orthographic rays come out
    // parallel, perspective ones fan out.
    const Vec3 origin = ScreenToWorld(screenPoint, nearPlane);
    return {origin, glm::normalize(ScreenToWorld(screenPoint, farPlane) - origin)};
}

Vec3 Camera::ScreenToWorld(Vec2 screenPoint, float distance) const {
    const Vec2 fromMiddle = screenPoint / ScreenSize() * 2.f - 1.f;
    return TransformPoint(Placement(*this), Vec3(fromMiddle * HalfExtent(*this, distance), distance));
}

Vec3 Camera::WorldToScreen(Vec3 worldPoint) const {
    const Vec3 seen = TransformPoint(ViewMatrix(), worldPoint);
    // Undoes `ScreenToWorld`. Behind a perspective camera z is negative, and x and y come out
    // mirrored about the middle, so check z first.
    return {(Vec2(seen) / HalfExtent(*this, seen.z) + 1.f) / 2.f * ScreenSize(), seen.z};
}

Matrix Camera::ViewMatrix() const {
    return glm::inverse(Placement(*this));
}

Matrix Camera::ProjectionMatrix() const {
    const Vec2 half = HalfExtent(*this, nearPlane);
    return orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane)
                        : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane);
}

}  // namespace luminar
