/*
 * Builds the meshes of the discs, squares and frame in code. `Disc` and `Tile` build theirs on the
 * first call and then share it, while the other shapes are built anew on each call.
 */
#include "matchview/stage/BoardModel.h"

#include "core/util/ReversiUtil.h"
#include "matchview/board/BoardSpace.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshView.h"

namespace luminar {

MeshView& AddMesh(NodeOf node, std::shared_ptr<const Mesh> mesh, std::string_view materialName) {
    return node->Add<MeshView>(std::move(mesh), ReversiUtil::LoadResourceMaterial(materialName));
}

namespace BoardModel {
namespace {

constexpr Color EBONY{0.075f, 0.075f, 0.09f};
constexpr Color IVORY{0.98f, 0.96f, 0.91f};

// The profile runs from the rim at 86 to the middle at 0 and is turned into the upper half. A half
// turn about z makes the lower half from it, and the two meet at height 0, where the profile
// begins.
std::shared_ptr<const Mesh> BuildDisc(int segments, int bevelSteps) {
    // A rounded rim and a shallow dome, so that every disc catches the lamp.
    std::vector<Vec2> profile{{86, 0}};
    for (const Vec2& point : MeshBuilder::Arc({75, 4}, 11, 0, 78, bevelSteps)) profile.push_back(point);
    profile.insert(profile.end(), {{52, 19.4f}, {26, 22.2f}, {0, 23.2f}});

    const MeshBuilder half = MeshBuilder::Lathe(profile, segments, 60);
    return half.Tinted(EBONY).Add(half.Tinted(IVORY).Turned({0, 0, 180})).Build("stone");
}

}  // namespace

std::shared_ptr<const Mesh> Disc() {
    static const auto DISC = BuildDisc(32, 2);
    return DISC;
}

std::shared_ptr<const Mesh> FineDisc() {
    return BuildDisc(72, 6);
}

std::shared_ptr<const Mesh> Square(float side, float height) {
    return MeshBuilder::Floor({side, side}).Moved({0, height, 0}).Build("square");
}

std::shared_ptr<const Mesh> Tile() {
    static const auto TILE = Square(BoardSpace::SQUARE_SIZE);
    return TILE;
}

std::shared_ptr<const Mesh> Frame() {
    // Reach and height, from the table up over the rail and down to the felt.
    constexpr float INNER = BoardSpace::BOARD_SIZE_H;
    constexpr Vec2 PROFILE[] = {{FRAME_REACH, FRAME_BOTTOM},
                                {FRAME_REACH, 0.04f},
                                {FRAME_REACH - 0.06f, 0.18f},
                                {FRAME_REACH - 0.2f, 0.26f},
                                {INNER + 0.14f, 0.26f},
                                {INNER + 0.04f, 0.2f},
                                {INNER, 0}};
    MeshBuilder rail;
    // Each strip joins a point to the one before it, so seven points give six strips.
    for (std::size_t i = 1; i < std::size(PROFILE); ++i) {
        const Vec2 a = PROFILE[i - 1];
        const Vec2 b = PROFILE[i];
        // At both ends z equals minus the reach, so the strip is cut along the diagonals. The four
        // turned copies then meet at the corners without a gap.
        rail.Add(MeshBuilder::Quad({-a.x, a.y, -a.x}, {-b.x, b.y, -b.x}, {b.x, b.y, -b.x}, {a.x, a.y, -a.x}));
    }
    MeshBuilder frame;
    for (const float angle : {0, 90, 180, 270}) frame.Add(rail.Turned({0, angle, 0}));
    const auto fromAbove = [](Vec3 position, Vec3) {
        // The divisor is slightly more than the full width, which keeps the coordinates just
        // inside the texture, from about 0.001 to 0.999.
        return Vec2(position.x, position.z) / (2.004f * FRAME_REACH) + 0.5f;
    };
    return frame.Mapped(fromAbove).Build("frame");
}

}  // namespace BoardModel
}  // namespace luminar
