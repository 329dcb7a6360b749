/*
 * Puts the room together from a few merged meshes and two lights, as children of the node it is
 * given. The floor and the walls are unlit, so the pool of lamplight is worked into the floor's
 * vertex colours, while discs, pillars and brass bands are shaded by the two lights. The pieces
 * are placed in the room's own coordinates and meet only through the constants they share, so a
 * change to one size has to be followed through the others.
 */
#include "title/stage/TitleLounge.h"

#include "platform/render/Light.h"
#include "title/stage/TitleScenery.h"

namespace luminar {

namespace {

using namespace TitleScenery;

constexpr float ROOM_WIDTH = 16;
constexpr float FRONT_WALL_HEIGHT = 18;
constexpr float BACK_WALL_HEIGHT = 16;
constexpr float BACK_WALL_Z = 7;

constexpr float RUG_SIZE = 9.9f;
// A ninth of the rug, 1.1, for a board of eight squares: half a square, 0.55, is left over as a
// border on each side.
constexpr float RUG_SQUARE = RUG_SIZE / 9;
constexpr Vec3 RUG_CENTRE{0, 0.01f, -12};
/// The game on the rug, far row first. It leaves room for what is written over it.
constexpr std::string_view RUG_GAME[]{"........", ".o....x.", "x......o", "o......x",
                                      "xo....ox", ".x....o.", "........", "........"};

/// A stretch of floor, lit by a pool of lamplight before the stage.
MeshBuilder LitFloor(Vec3 centre, Vec2 size, float reach) {
    const auto place = [&](Vec2 uv) { return centre + Vec3((uv.x - 0.5f) * size.x, 0, (uv.y - 0.5f) * size.y); };
    return MeshBuilder::Sheet(24, 24, place).Painted([&](Vec3 position, Vec3) {
        // The pool's middle is fixed in the room and not tied to `centre`, so that the light on
        // the rug and on the parquet falls around the same point. It is 1.05 there, 0.575 at a
        // distance of `reach`, and stays above 0.1 however far away.
        const Vec3 way = position - Vec3(0, 0, -9);
        const float light = 0.1f + 0.95f / (1 + glm::dot(way, way) / (reach * reach));
        return Color{light, light * 0.94f, light * 0.82f};
    });
}

void AddFloor(Node& room) {
    const auto tiled = [](Vec3 position, Vec3) { return Vec2(position.x, position.z) / 2.2f; };
    // With its middle at z = -9 and a depth of 32, the parquet ends at z = 7, right at the foot of
    // the back wall.
    AddModel(room, "Parquet", LitFloor({0, 0, -9}, {ROOM_WIDTH, 32}, 7).Mapped(tiled), Painted("lounge_parquet"));
    AddModel(room, "Rug", LitFloor(RUG_CENTRE, Vec2(RUG_SIZE), 4.5f), Painted("lounge_rug"));

    MeshBuilder discs, shadows;
    for (int row = 0; row < 8; ++row) {
        for (int column = 0; column < 8; ++column) {
            const char square = RUG_GAME[row][column];
            if (square == '.') continue;
            // Row 0 is the far one, so z falls as the row grows: row 0, column 0 lies at x =
            // -3.85, z = -8.15.
            const Vec3 place = RUG_CENTRE + RUG_SQUARE * Vec3(column - 3.5f, 0, 3.5f - row);
            const MeshBuilder disc = Disc(0.44f).Scaled({1, square == 'x' ? 1 : -1, 1});
            // A disc of radius 0.44 is 0.077 thick on either side of its middle; raised by 0.08,
            // it rests on the rug instead of sinking in.
            discs.Add(disc.Tinted({0.72f, 0.68f, 0.6f}).Moved(place + Vec3(0, 0.08f, 0)));
            shadows.Add(MeshBuilder::Floor({1.7f, 1.9f}).Moved(place + Vec3(0, 0.01f, 0)));
        }
    }
    AddModel(room, "Discs", discs, Lacquer());
    AddModel(room, "DiscShadows", shadows, Painted("soft_shadow", Material::Blend::ALPHA));
}

/// The part of a painted wall between two corners.
MeshBuilder Wall(Rect part, float height, float z) {
    // The mapping follows the move, so it sees places in the room, and separate parts of one wall
    // show one continuous picture. A corner at x = 3.7 gets u = 0.73 whichever part it belongs to.
    return MeshBuilder::Quad(part.Size()).Moved(Vec3(part.Centre(), z)).Mapped([=](Vec3 position, Vec3) {
        return Vec2(position.x / ROOM_WIDTH + 0.5f, position.y / height);
    });
}

void AddWalls(Node& room) {
    constexpr float EDGE = ROOM_WIDTH / 2;
    constexpr float OPENING = Proscenium::HALF_WIDTH;
    const auto front = [](Rect part) { return Wall(part, FRONT_WALL_HEIGHT, Proscenium::Z); };

    MeshBuilder wall = front({{-OPENING, Proscenium::HEIGHT}, {OPENING, FRONT_WALL_HEIGHT}});
    // Only the right side is mapped. The left one is its mirror image and keeps its texture
    // coordinates, so it shows the picture's right edge reversed.
    const MeshBuilder side = front({{OPENING, 0}, {EDGE, FRONT_WALL_HEIGHT}});
    wall.Add(side).Add(side.Scaled({-1, 1, 1}));
    AddModel(room, "FrontWall", wall, Painted("lounge_front_wall"));
    AddModel(room, "BackWall", Wall({{-EDGE, 0}, {EDGE, BACK_WALL_HEIGHT}}, BACK_WALL_HEIGHT, BACK_WALL_Z),
             Painted("lounge_back_wall"));
}

void AddProscenium(Node& room) {
    constexpr float HEIGHT = Proscenium::HEIGHT;
    MeshBuilder wood =
        MeshBuilder::Box({2 * Proscenium::HALF_WIDTH + 1.4f, 0.5f, 0.9f}, 0.06f).Moved({0, HEIGHT + 0.2f, 0});
    MeshBuilder brass = MeshBuilder::Box({2 * Proscenium::HALF_WIDTH + 1.5f, 0.1f, 1}, 0.04f).Moved({0, HEIGHT, 0});
    for (const float side : {-1.f, 1.f}) {
        // A pillar's middle is 0.2 outside the opening and its radius 0.32, so it covers the
        // wall's cut edge by 0.12.
        const Vec3 foot{side * (Proscenium::HALF_WIDTH + 0.2f), 0, 0};
        wood.Add(MeshBuilder::Cylinder(0.32f, HEIGHT).Moved(foot + Vec3(0, HEIGHT / 2, 0)));
        wood.Add(MeshBuilder::Box({0.85f, 0.9f, 0.85f}, 0.05f).Moved(foot + Vec3(0, 0.45f, 0)));
        for (const float height : {0.98f, 1.14f, 3.f, HEIGHT - 0.5f, HEIGHT - 0.15f}) {
            brass.Add(Hoop(0.32f, 0.07f).Moved(foot + Vec3(0, height, 0)));
        }
    }
    AddModel(room, "Pillars", wood.BoxMapped(2).Moved({0, 0, Proscenium::Z}), Walnut());
    AddModel(room, "PillarBands", brass.Moved({0, 0, Proscenium::Z}), Brass());
}

void AddLights(Node& room) {
    room.CreateChild("Ambient").Add<Light>(Light::Kind::AMBIENT, Color{1, 0.9f, 0.78f}, 0.5f);
    Node& lamp = room.CreateChild("Lamp");
    lamp.SetEulerAngles({38, 24, 0});
    lamp.Add<Light>(Light::Kind::DIRECTIONAL, Color{1, 0.93f, 0.8f}, 0.8f);
}

}  // namespace

void BuildTitleLounge(Node& room) {
    AddFloor(room);
    AddWalls(room);
    AddProscenium(room);
    AddLights(room);
}

}  // namespace luminar
