#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Vertex.h"

namespace luminar {

/// A modelling kit. Start from a shape, change it, and add shapes to one another; every change gives a new value.
///
///     MeshBuilder table = MeshBuilder::Box({8, 0.5f, 8}, 0.1f).Moved({0, 4, 0});
///     for (Vec3 foot : FEET) table.Add(MeshBuilder::Lathe(LEG_PROFILE).Tinted(SHADE).Moved(foot));
///     node.Add<MeshView>(table.BoxMapped(4).Build("table"), walnut);
///
/// Shapes lie around the origin, and their texture coordinates run from 0 to 1 over each face.
class MeshBuilder final {
public:
    /// Faces that meet at a sharper angle than this keep an edge between them.
    static constexpr float USUAL_CREASE = 40;

    /// Upright, seen from the negative z side.
    static MeshBuilder Quad(Vec2 size);
    /// By its corners as they are seen from the front.
    static MeshBuilder Quad(Vec3 bottomLeft, Vec3 topLeft, Vec3 topRight, Vec3 bottomRight);
    /// Level, seen from above; the top of its texture lies towards positive z.
    static MeshBuilder Floor(Vec2 size);
    /// Its edges are rounded with the radius `bevel`.
    static MeshBuilder Box(Vec3 size, float bevel = 0);
    /// Turns a profile of (radius, height) points about the y axis. The outside is on the right of the way, so a solid
    /// runs from the middle of its bottom outwards, upwards and in again.
    static MeshBuilder Lathe(const std::vector<Vec2>& profile, int segments = 32, float crease = USUAL_CREASE);
    static MeshBuilder Cylinder(float radius, float height, int segments = 24);
    static MeshBuilder Sphere(float radius, int segments = 24);
    /// A plate of an outline in x and y that does not cross itself, `depth` thick along z, with rounded edges. The
    /// texture spans the outline's bounds.
    static MeshBuilder Extrusion(std::vector<Vec2> outline, float depth, float bevel = 0);
    /// A smooth grid of `place(uv)`. From its front, u runs to the right and v upwards.
    static MeshBuilder Sheet(int columns, int rows, const std::function<Vec3(Vec2 uv)>& place);

    /// Points of a circle, counter-clockwise from the x axis and with both ends, for profiles and outlines.
    static std::vector<Vec2> Arc(Vec2 centre, float radius, float fromAngle, float toAngle, int steps);
    static std::vector<Vec2> RoundedRectangle(Vec2 size, float radius, int stepsPerCorner = 5);

    MeshBuilder& Add(const MeshBuilder& part);

    [[nodiscard]] MeshBuilder Moved(Vec3 offset) const;
    [[nodiscard]] MeshBuilder Turned(Vec3 eulerAngles) const;
    /// A negative factor mirrors it, and its front stays its front.
    [[nodiscard]] MeshBuilder Scaled(Vec3 factors) const;
    [[nodiscard]] MeshBuilder Transformed(const Matrix& matrix) const;
    [[nodiscard]] MeshBuilder InsideOut() const;

    /// These two multiply the vertex colours; painting bakes in shade and lamplight.
    [[nodiscard]] MeshBuilder Tinted(Color color) const;
    [[nodiscard]] MeshBuilder Painted(const std::function<Color(Vec3 position, Vec3 normal)>& paint) const;

    /// Shows only this part of the texture, or repeats it.
    [[nodiscard]] MeshBuilder WithUv(Rect uv) const;
    [[nodiscard]] MeshBuilder Mapped(const std::function<Vec2(Vec3 position, Vec3 normal)>& uvOf) const;
    /// Projects the texture along the nearest axis, repeating every `tileSize` units.
    [[nodiscard]] MeshBuilder BoxMapped(float tileSize) const;

    /// Makes the normals anew; a crease of 0 leaves every face flat.
    [[nodiscard]] MeshBuilder Smoothed(float crease = USUAL_CREASE) const;
    [[nodiscard]] MeshBuilder Faceted() const { return Smoothed(0); }

    std::shared_ptr<const Mesh> Build(std::string name = "") const;

private:
    /// As `Sheet`, from whole vertices by column and row.
    static MeshBuilder Grid(int columns, int rows, const std::function<Vertex(int, int)>& vertexAt);
    MeshBuilder Changed(const std::function<void(Vertex&)>& change) const;
    void ReverseWinding();

    std::vector<Vertex> vertices;
    std::vector<int> triangles;
};

}  // namespace luminar
