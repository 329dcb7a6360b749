// The shapes that a `MeshBuilder` starts from.

#include <algorithm>
#include <numeric>

#include "base/Numbers.h"
#include "platform/render/MeshBuilder.h"

namespace luminar {
namespace {

// A quarter round of an extrusion's rim is made of this many flat strips, so its arc has one point
// more.
constexpr int BEVEL_STEPS = 3;

/// Positive when the way from `a` through `b` to `c` turns left.
float Turn(Vec2 a, Vec2 b, Vec2 c) {
    // Twice the signed area of the triangle: (0, 0), (1, 0), (0, 1) gives 1, the reverse order
    // gives -1, and points on one line give 0.
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

/// Counter-clockwise, and with no point twice in a row.
std::vector<Vec2> Tidied(std::vector<Vec2> outline) {
    // `InwardsAt` normalises the side between two neighbours, which fails for a side without
    // length. Arcs that meet end to end, or a rounded rectangle of radius 0, do repeat points.
    const auto same = [](Vec2 a, Vec2 b) { return glm::distance(a, b) < 1e-5f; };
    outline.erase(std::unique(outline.begin(), outline.end(), same), outline.end());
    if (outline.size() > 1 && same(outline.front(), outline.back())) outline.pop_back();
    float area = 0;
    // A fan of signed triangles from the first corner. What it covers outside a hollow cancels
    // out, so the sign of the sum tells the direction.
    for (std::size_t i = 2; i < outline.size(); ++i) area += Turn(outline[0], outline[i - 1], outline[i]);
    if (area < 0) std::ranges::reverse(outline);
    return outline;
}

/// The way a corner of a counter-clockwise outline goes when its two sides move inwards by 1.
Vec2 InwardsAt(const std::vector<Vec2>& outline, std::size_t index) {
    const std::size_t count = outline.size();
    const Vec2 before = glm::normalize(outline[index] - outline[(index + count - 1) % count]);
    const Vec2 after = glm::normalize(outline[(index + 1) % count] - outline[index]);
    // Dividing by 1 + the cosine of the turn makes both sides move by exactly 1: sides (1, 0) and
    // (0, 1) give (1, 1) here, and so (-1, 1) as the way inwards. The floor of 0.3 keeps a
    // needle-sharp tip from shooting far off, at the price of a smaller inset there.
    const Vec2 along = (before + after) / std::max(1 + glm::dot(before, after), 0.3f);
    return {-along.y, along.x};
}

/// Cuts a counter-clockwise outline into clockwise triangles, an ear at a time.
std::vector<int> Triangulate(const std::vector<Vec2>& outline) {
    std::vector<int> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    std::vector<int> triangles;
    // `left` holds the corners not yet cut off, and `at` is the one before the tip being tried. A
    // cut removes one corner, so n corners give n - 2 triangles.
    for (std::size_t at = 0, misses = 0; left.size() >= 3; at = (at + 1) % left.size()) {
        const std::size_t tip = (at + 1) % left.size();
        const int a = left[at], b = left[tip], c = left[(at + 2) % left.size()];
        const auto isInside = [&](int other) {
            const Vec2 point = outline[other];
            // A point on an edge counts as inside too; the ear's own corners are told apart by
            // index.
            return other != a && other != b && other != c && Turn(outline[a], outline[b], point) >= 0 &&
                   Turn(outline[b], outline[c], point) >= 0 && Turn(outline[c], outline[a], point) >= 0;
        };
        const bool isEar = Turn(outline[a], outline[b], outline[c]) > 0 && std::ranges::none_of(left, isInside);
        // A whole round without an ear, as when the remaining corners lie on one line, forces a
        // cut, so that the loop ends.
        if (!isEar && ++misses <= left.size()) continue;
        // The ear runs counter-clockwise, so c and b change places.
        triangles.insert(triangles.end(), {a, c, b});
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(tip));
        misses = 0;
    }
    return triangles;
}

}  // namespace

// Vertices are stored row by row, columns + 1 to a row. With 2 columns, vertex 1 has vertex 4
// above it, and its cell becomes 1, 4, 5 and 1, 5, 2, clockwise from the front. The last row and
// column start no cell.
MeshBuilder MeshBuilder::Grid(int columns, int rows, const std::function<Vertex(int, int)>& vertexAt) {
    MeshBuilder grid;
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            const int here = Count(grid.vertices);
            const int above = here + columns + 1;
            grid.vertices.push_back(vertexAt(column, row));
            if (row == rows || column == columns) continue;
            grid.triangles.insert(grid.triangles.end(), {here, above, above + 1, here, above + 1, here + 1});
        }
    }
    return grid;
}

MeshBuilder MeshBuilder::Sheet(int columns, int rows, const std::function<Vec3(Vec2)>& place) {
    const auto vertexAt = [&](int column, int row) {
        // Both counts must be above 0, or this divides by zero.
        const Vec2 uv = Vec2(column, row) / Vec2(columns, rows);
        return Vertex{.position = place(uv), .uv = uv};
    };
    // The vertices come without normals of their own, so they are made here from the finished
    // triangles.
    return Grid(columns, rows, vertexAt).Smoothed(90);
}

MeshBuilder MeshBuilder::Quad(Vec3 bottomLeft, Vec3 topLeft, Vec3 topRight, Vec3 bottomRight) {
    return Sheet(1, 1, [&](Vec2 uv) {
        return glm::mix(glm::mix(bottomLeft, bottomRight, uv.x), glm::mix(topLeft, topRight, uv.x), uv.y);
    });
}

MeshBuilder MeshBuilder::Quad(Vec2 size) {
    return Sheet(1, 1, [&](Vec2 uv) { return Vec3((uv - 0.5f) * size, 0); });
}

MeshBuilder MeshBuilder::Floor(Vec2 size) {
    return Sheet(1, 1, [&](Vec2 uv) { return Vec3((uv.x - 0.5f) * size.x, 0, (uv.y - 0.5f) * size.y); });
}

MeshBuilder MeshBuilder::Box(Vec3 size, float bevel) {
    struct Side {
        Vec3 right, up;
    };
    const Side sides[] = {{{1, 0, 0}, {0, 1, 0}},  {{-1, 0, 0}, {0, 1, 0}}, {{0, 0, 1}, {0, 1, 0}},
                          {{0, 0, -1}, {0, 1, 0}}, {{1, 0, 0}, {0, 0, 1}},  {{1, 0, 0}, {0, 0, -1}}};
    // A larger bevel would turn the core negative. A box of {8, 0.5, 8} takes at most 0.25; with
    // 0.1, its core reaches {3.9, 0.15, 3.9} from the middle.
    bevel = std::min({bevel, size.x / 2, size.y / 2, size.z / 2});
    // A side is its flat middle and half of each bevel around it: lines that lean out from the corners of a core.
    const Vec3 core = size / 2.f - bevel;
    // The two zeros bound the flat middle. A lean of 1 tilts the normal by 45 degrees, where the
    // neighbouring side arrives with the same position and normal, so no seam shows.
    const std::vector<float> leans = bevel > 0 ? std::vector<float>{-1, 0, 0, 1} : std::vector<float>{0, 0};
    const int cells = Count(leans) - 1;

    MeshBuilder box;
    for (const Side& side : sides) {
        const Vec3 out = glm::cross(side.up, side.right);
        box.Add(Grid(cells, cells, [&](int column, int row) {
            // With a bevel, columns 0 and 1 start from the left corners of the core and 2 and 3
            // from the right ones; rows go likewise.
            const Vec3 corner =
                out + (2 * column < cells ? -side.right : side.right) + (2 * row < cells ? -side.up : side.up);
            const Vec3 normal = glm::normalize(out + side.right * leans[column] + side.up * leans[row]);
            const Vec3 position = corner * core + normal * bevel;
            // The lower limit lets a box have no thickness along an axis without dividing by zero.
            const Vec3 share = position / glm::max(size, 1e-6f);
            return Vertex{position, normal, Vec2(glm::dot(share, side.right), glm::dot(share, side.up)) + 0.5f};
        }));
    }
    return box;
}

MeshBuilder MeshBuilder::Lathe(const std::vector<Vec2>& profile, int segments, float crease) {
    // The length of the profile up to each point, so that v follows distance: a cylinder of radius
    // 1 and height 2 has 0, 1, 3, 4 and thus v of 0, 0.25, 0.75, 1. A profile without length would
    // give 0 / 0.
    std::vector<float> way{0};
    for (std::size_t i = 1; i < profile.size(); ++i)
        way.push_back(way.back() + glm::distance(profile[i - 1], profile[i]));
    const auto vertexAt = [&](int column, int row) {
        // The remainder puts the last column exactly where the first one is, with no rounding gap,
        // while its u is 1 instead of 0.
        const float angle = glm::radians(360.f * (column % segments) / segments);
        const Vec2 point = profile[row];
        return Vertex{.position = {-point.x * std::sin(angle), point.y, point.x * std::cos(angle)},
                      .uv = {static_cast<float>(column) / segments, way[row] / way.back()}};
    };
    return Grid(segments, Count(profile) - 1, vertexAt).Smoothed(crease);
}

MeshBuilder MeshBuilder::Cylinder(float radius, float height, int segments) {
    // The rims turn by 90 degrees and stay sharp, while 24 segments meet at 15 and look round.
    // With 5 segments, at 72 degrees, the wall would show edges too.
    return Lathe({{0, -height / 2}, {radius, -height / 2}, {radius, height / 2}, {0, height / 2}}, segments, 70);
}

MeshBuilder MeshBuilder::Sphere(float radius, int segments) {
    return Lathe(Arc({0, 0}, radius, -90, 90, segments / 2), segments, 90);
}

MeshBuilder MeshBuilder::Extrusion(std::vector<Vec2> outline, float depth, float bevel) {
    outline = Tidied(std::move(outline));
    if (outline.size() < 3) return {};
    Rect bounds{outline[0], outline[0]};
    for (const Vec2& point : outline) bounds = bounds.Union({point, point});

    // The edge in section, as (inset, z) from the back to the front.
    bevel = std::min(bevel, depth / 2);
    const int steps = bevel > 0 ? BEVEL_STEPS : 0;
    // For a depth of 1 and a bevel of 0.2 this runs from (0.2, 0.5) to (0, 0.3), and the second
    // arc from (0, -0.3) to (0.2, -0.5). Without a bevel each arc is a single point.
    std::vector<Vec2> section = Arc({bevel, depth / 2 - bevel}, bevel, 90, 180, steps);
    for (const Vec2& point : Arc({bevel, bevel - depth / 2}, bevel, 180, 270, steps)) section.push_back(point);

    const auto vertexAt = [&](int column, int row) {
        const std::size_t index = column % outline.size();
        const Vec2 point = outline[index] + InwardsAt(outline, index) * section[row].x;
        return Vertex{Vec3(point, section[row].y), {0, 0, -1}, (point - bounds.min) / bounds.Size()};
    };
    MeshBuilder front;
    std::vector<Vec2> face;
    for (int i = 0; i < Count(outline); ++i) {
        // The flat face starts where the rim ends, already inset. Its vertices are its own, in the
        // order of `face`, so the indices from `Triangulate` fit both.
        face.emplace_back(front.vertices.emplace_back(vertexAt(i, Count(section) - 1)).position);
    }
    front.triangles = Triangulate(face);
    // Only the rim is smoothed; the faces join afterwards and keep their straight normals. The
    // back is the front mirrored in z.
    return Grid(Count(outline), Count(section) - 1, vertexAt).Smoothed().Add(front).Add(front.Scaled({1, 1, -1}));
}

std::vector<Vec2> MeshBuilder::Arc(Vec2 centre, float radius, float fromAngle, float toAngle, int steps) {
    std::vector<Vec2> points;
    for (int step = 0; step <= steps; ++step) {
        // With 0 steps there is one point, at `fromAngle`; the lower limit avoids dividing by zero
        // then.
        const float angle = glm::radians(fromAngle + (toAngle - fromAngle) * step / std::max(steps, 1));
        points.push_back(centre + radius * Vec2(std::cos(angle), std::sin(angle)));
    }
    return points;
}

std::vector<Vec2> MeshBuilder::RoundedRectangle(Vec2 size, float radius, int stepsPerCorner) {
    std::vector<Vec2> outline;
    float angle = 0;
    for (const Vec2& corner : {Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1), Vec2(1, -1)}) {
        // A size of {4, 2} with radius 0.5 has its first centre at (1.5, 0.5). The gaps between
        // arcs become the straight sides. A radius above half the shorter side would make the
        // outline cross itself.
        const std::vector<Vec2> arc = Arc(corner * (size / 2.f - radius), radius, angle, angle + 90, stepsPerCorner);
        outline.insert(outline.end(), arc.begin(), arc.end());
        angle += 90;
    }
    return outline;
}

}  // namespace luminar
