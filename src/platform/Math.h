#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

/// Space is left-handed: x to the right, y up, z away from the viewer. Angles are in degrees.
namespace luminar {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Matrix = glm::mat4;

/// Turns about z, then x, then y.
Matrix RotationMatrix(Vec3 eulerAngles);
/// The inverse of `RotationMatrix`, for a matrix without scale.
Vec3 EulerAnglesOf(const Matrix& rotation);

inline Vec3 TransformPoint(const Matrix& matrix, Vec3 point) {
    return matrix * Vec4(point, 1);
}

struct Rect {
    Vec2 min;
    Vec2 max;

    static Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2.f, centre + size / 2.f}; }

    Vec2 Centre() const { return (min + max) / 2.f; }
    Vec2 Size() const { return max - min; }
    /// From (0, 0) for `min` to (1, 1) for `max`.
    Vec2 At(Vec2 share) const { return min + share * Size(); }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    Rect Union(const Rect& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
    /// The upright rectangle around this one's transformed corners.
    Rect Transformed(const Matrix& matrix) const;
};

struct Ray {
    Vec3 origin;
    /// Of length 1.
    Vec3 direction;
};

/// Straight (not premultiplied) components from 0 to 1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static const Color WHITE, BLACK, GREY, RED, CLEAR;

    static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
        return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color Color::WHITE{1, 1, 1, 1};
inline constexpr Color Color::BLACK{0, 0, 0, 1};
inline constexpr Color Color::GREY{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color Color::RED{1, 0, 0, 1};
inline constexpr Color Color::CLEAR{0, 0, 0, 0};

}  // namespace luminar
