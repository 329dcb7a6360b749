/*
 * Converts between Euler angles in degrees and rotation matrices, and finds the bounds of a
 * transformed rectangle. Both conversions must use the same YXZ order to remain inverses.
 */
#include "platform/Math.h"

#include <cmath>
#include <glm/gtx/euler_angles.hpp>

namespace luminar {

Matrix RotationMatrix(Vec3 eulerAngles) {
    if (eulerAngles == Vec3(0)) return Matrix(1);
    const Vec3 radians = glm::radians(eulerAngles);
    // The product is Y * X * Z and acts on column vectors, so the z turn is applied first.
    return glm::eulerAngleYXZ(radians.y, radians.x, radians.z);
}

Vec3 EulerAnglesOf(const Matrix& rotation) {
    Vec3 radians;
    glm::extractEulerAngleYXZ(rotation, radians.y, radians.x, radians.z);
    return glm::degrees(radians);
}

Rect Rect::Transformed(const Matrix& matrix) const {
    const Vec2 first = TransformPoint(matrix, {min, 0});
    // Starts from a real corner; starting from zeros would pull the origin into the result. A
    // quarter turn about z takes the rectangle (0, 0) to (2, 1) into (-1, 0) to (0, 2).
    Rect around{first, first};
    for (const Vec2& corner : {Vec2(max.x, min.y), Vec2(min.x, max.y), max}) {
        const Vec2 point = TransformPoint(matrix, {corner, 0});
        around = around.Union({point, point});
    }
    return around;
}

}  // namespace luminar
