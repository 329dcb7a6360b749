/*
 * Builds the room's geometry in code, with its lamplight worked out once and kept in the vertex
 * colours. Build runs the Add functions over one Workshop, which gathers shapes by material;
 * Finish then turns each collection into one mesh, so it has to come last. Shapes must stand at
 * their final place before they reach AddLit, because their light depends on their positions.
 * Pendants and WallLamps feed both the lighting and the visible lamps, which keeps the two in
 * step. The table top under the board takes a separate path, with its own light and its own node.
 */
#include "matchview/stage/Lounge.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "matchview/board/BoardSpace.h"
#include "matchview/stage/BoardModel.h"
#include "platform/render/MeshBuilder.h"

namespace luminar::Lounge {
namespace {

using Shape = MeshBuilder;

constexpr float FLOOR = DOOR_POS.y;
constexpr float CEILING = 150;
constexpr float HALF_WIDTH = 105;
constexpr float FRONT = DOOR_POS.z;
constexpr float BACK = 110;
constexpr float LENGTH = BACK - FRONT;
constexpr float PANELLING_HEIGHT = 46;
constexpr float TABLE_TOP = BoardModel::FRAME_BOTTOM;
constexpr Vec2 TABLE_SIZE{60, 64};
/// The room is divided into bays, each with a table on either side.
constexpr float BAYS[] = {-300, -195, -90};
constexpr float SIDE_TABLE_X = 68;
constexpr float PENDANT_HEIGHT = 62;
constexpr Vec3 PORCH_LAMP{51, 72, FRONT - 12};
constexpr Vec3 BACK_LAMP{36, 66, BACK - 8};

constexpr Color BRASS{0.9f, 0.68f, 0.3f};
constexpr Color LEATHER{0.42f, 0.1f, 0.11f};
constexpr Color SHADE_GREEN{0.02f, 0.3f, 0.16f};
constexpr Color BULB{1, 0.94f, 0.76f};
constexpr Color DARK_WOOD{0.62f, 0.58f, 0.56f};

constexpr char WALNUT[] = "lounge_walnut";
constexpr char PLAIN[] = "lounge_plain";

// One lamp hangs over the board's table and one over each side table: seven with three bays. The
// middle one hangs 10 higher, at 72.
std::vector<Vec3> Pendants() {
    std::vector<Vec3> places{{0, PENDANT_HEIGHT + 10, 6}};
    for (const float z : BAYS) {
        for (const float side : {-1, 1}) places.emplace_back(side * SIDE_TABLE_X, PENDANT_HEIGHT, z);
    }
    return places;
}

std::vector<Vec3> WallLamps() {
    constexpr Vec3 MIRROR{-1, 1, 1};
    return {PORCH_LAMP, PORCH_LAMP * MIRROR, BACK_LAMP, BACK_LAMP * MIRROR};
}

/// An upright wall seen from the negative z side, with vertices enough to carry pools of light.
Shape Wall(Vec2 min, Vec2 max) {
    // Light is worked out at the vertices, so wider cells would blur its pools. Rounding up keeps
    // a cell at 13 or less: a wall 210 wide gets 17 cells of about 12.4.
    constexpr float STEP = 13;
    const Rect area{min, max};
    const glm::ivec2 cells = glm::ceil(area.Size() / STEP);
    return Shape::Sheet(cells.x, cells.y, [&](Vec2 uv) { return Vec3(area.At(uv), 0); });
}

/// The same, level and seen from above.
Shape Ground(Vec2 min, Vec2 max, float height) {
    // The quarter turn lays the wall's y along z, so the second coordinates of `min` and `max` are
    // depths in the room.
    return Wall(min, max).Turned({90, 0, 0}).Moved({0, height, 0});
}

/// Collects the shapes of the room by material.
class Workshop final {
public:
    Workshop() : lamps(Pendants()) { std::ranges::copy(WallLamps(), std::back_inserter(lamps)); }

    /// For what the lamps shine on, and for what shines by itself.
    void AddLit(std::string_view material, const Shape& shape) {
        // The light is taken at the positions the shape has now. A shape moved afterwards would
        // carry the light of its old place.
        Add(material, shape.Painted([this](Vec3 position, Vec3 normal) { return LightAt(position, normal); }));
    }
    void Add(std::string_view material, const Shape& shape) { shapes[material].Add(shape); }
    void AddWood(const Shape& shape) { AddLit(WALNUT, shape.BoxMapped(48)); }
    void AddBrick(const Shape& shape) { AddLit("lounge_brick", shape.BoxMapped(44)); }
    void AddGlow(Vec3 position, float size) { Add("lounge_glow", Shape::Quad({size, size}).Moved(position)); }

    void Finish(Node& room) const {
        for (const auto& [material, shape] : shapes) AddMesh(room.CreateChild(material), shape.Build(), material);
    }

private:
    // Sums the lamps without testing whether anything stands between. The 0.3 reaches even faces
    // turned away from a lamp; a face turned straight to one at distance 52 gets 1.3 / 2 = 0.65
    // from it. Red grows fastest with the light and blue slowest, so bright spots are warm and
    // dark ones nearly grey.
    Color LightAt(Vec3 position, Vec3 normal) const {
        constexpr float REACH = 52;
        float light = 0;
        for (const Vec3& lamp : lamps) {
            const Vec3 way = lamp - position;
            const float distance = glm::length(way);
            const float incidence = std::max(glm::dot(way, normal) / distance, 0.f);
            light += (0.3f + incidence) / (1 + distance * distance / (REACH * REACH));
        }
        return {0.14f + light, 0.12f + 0.87f * light, 0.13f + 0.66f * light};
    }

    std::vector<Vec3> lamps;
    // The keys are views, so a material's name must outlive the workshop. String literals and
    // constants do.
    std::map<std::string_view, Shape> shapes;
};

/// Brick over walnut panelling, from `left` to `right` as seen from the negative z side of `placement`.
void AddPanelledWall(Workshop& shop, float left, float right, const Matrix& placement) {
    constexpr float RAIL = FLOOR + PANELLING_HEIGHT;
    shop.AddBrick(Wall({left, RAIL}, {right, CEILING + 40}).Transformed(placement));
    // A whole number of panels is stretched to fit, so none is cut at a corner: 210 / 26 gives 8.
    // A wall needs a width of at least 13 to get one panel.
    const float panels = std::round((right - left) / 26);
    shop.AddLit("lounge_panelling",
                Wall({left, FLOOR}, {right, RAIL}).WithUv({{0, 0}, {panels, 1}}).Transformed(placement));
}

Matrix Placement(Vec3 position, float heading) {
    // The translation is written into a pure rotation, so a shape turns about its own origin first
    // and is then moved; `position` itself is not turned.
    Matrix placement = RotationMatrix({0, heading, 0});
    placement[3] = Vec4(position, 1);
    return placement;
}

void AddPorch(Workshop& shop) {
    constexpr float JAMB = DOOR_SIZE.x / 2;
    constexpr float LINTEL = FLOOR + DOOR_SIZE.y;
    constexpr float FACADE = 220;
    const Matrix front = Placement({0, 0, FRONT}, 0);
    AddPanelledWall(shop, -FACADE, -JAMB, front);
    AddPanelledWall(shop, JAMB, FACADE, front);
    shop.AddBrick(Wall({-JAMB, LINTEL}, {JAMB, CEILING + 40}).Transformed(front));
    shop.AddBrick(Wall({-FACADE, CEILING + 40}, {FACADE, CEILING + 100}).Transformed(front));

    for (const float side : {-1, 1}) {
        // A post 7 wide, set 3.4 outside the jamb, reaches 0.1 into the opening and so covers the
        // edge of the brick.
        shop.AddWood(Shape::Box({7, DOOR_SIZE.y, 8}, 1).Moved({side * (JAMB + 3.4f), FLOOR + DOOR_SIZE.y / 2, FRONT}));
    }
    // Its lower edge also overlaps the opening by 0.1. Its upper edge is at LINTEL + 7.9, just
    // under the sign, which starts at LINTEL + 9.
    shop.AddWood(Shape::Box({DOOR_SIZE.x + 20, 8, 10}, 1.5f).Moved({0, LINTEL + 3.9f, FRONT}));
    // Low enough that the first picture of the entrance shows all of it on the shortest screen.
    shop.Add("lounge_sign", Shape::Quad({90, 28}).Moved({0, LINTEL + 23, FRONT - 3}));
}

void AddShell(Workshop& shop) {
    constexpr float PORCH_DEPTH = 130;
    shop.AddLit("lounge_floor", Ground({-170, FRONT - PORCH_DEPTH}, {170, BACK}, FLOOR).BoxMapped(60));
    // Raised by 0.4 so that it does not flicker against the floor in the same plane. The picture
    // spans the width once and repeats eight times along the length.
    shop.AddLit("lounge_carpet", Ground({-33, FRONT - PORCH_DEPTH}, {33, -45}, FLOOR + 0.4f).WithUv({{0, 0}, {1, 8}}));
    // The ceiling is seen from below, so the sheet is mirrored. It is made at height 0, where
    // mirroring moves no point, and lifted afterwards; made at CEILING it would land at -150.
    shop.AddWood(Ground({-HALF_WIDTH, FRONT}, {HALF_WIDTH, BACK}, 0).Scaled({1, -1, 1}).Moved({0, CEILING, 0}));
    AddPanelledWall(shop, -HALF_WIDTH, HALF_WIDTH, Placement({0, 0, BACK}, 0));
    for (const float side : {-1, 1}) {
        // The wall is laid out around its own middle and turned to run along z. Turning by 90 on
        // the right and -90 on the left makes both walls face into the room.
        AddPanelledWall(shop, -LENGTH / 2, LENGTH / 2,
                        Placement({side * HALF_WIDTH, 0, FRONT + LENGTH / 2}, side * 90));
    }

    // A beam on two posts closes each bay.
    for (const float bay : BAYS) {
        // Beams stand at -248, -143 and -38, about halfway between the tables of neighbouring
        // bays, clear of the side windows.
        const float z = bay + 52;
        shop.AddWood(Shape::Box({2 * HALF_WIDTH, 14, 10}).Moved({0, CEILING - 7, z}));
        for (const float side : {-1, 1}) {
            shop.AddWood(
                Shape::Box({12, CEILING - FLOOR, 10}).Moved({side * (HALF_WIDTH - 4), (CEILING + FLOOR) / 2, z}));
        }
    }
}

void AddWallDecoration(Workshop& shop) {
    shop.Add("lounge_window", Shape::Quad({56, 98}).Moved({0, 66, BACK - 1}));
    for (const float side : {-1, 1}) {
        // The shelves span 48 to 102 on either side and the window ends at 28, which leaves room
        // for the lamps at 36.
        shop.AddLit("lounge_shelf", Wall({-27, FLOOR}, {27, 100}).Moved({side * 75, 0, BACK - 6}));
        for (const float z : BAYS) {
            shop.Add("lounge_window",
                     Shape::Quad({48, 84}).Turned({0, side * 90, 0}).Moved({side * (HALF_WIDTH - 1), 68, z}));
        }
    }
}

void AddLamps(Workshop& shop) {
    const Shape shade = Shape::Lathe({{12, 0}, {11, 3}, {8, 6.5f}, {3, 9}, {0, 9.5f}}, 16);
    const auto glowing = [](Vec3 position, Vec3) {
        // Reads the height within the shade, so it must be painted before the shade is moved.
        // Green falls from 1.5 at the rim to 0.55 at the top, 9.5 up.
        return Color{1.5f, 1.5f - position.y / 10, 1.4f - position.y / 10};
    };
    for (const Vec3& place : Pendants()) {
        const float cord = CEILING - place.y;
        shop.Add(PLAIN, shade.Painted(glowing).Tinted(SHADE_GREEN).Moved(place));
        shop.Add(PLAIN, Shape::Cylinder(12.2f, 0.9f, 16).Tinted(BRASS).Moved(place));
        shop.Add(PLAIN, Shape::Sphere(3.6f, 10).Tinted(BULB).Moved(place - Vec3(0, 1, 0)));
        // The extra 4 starts the cord inside the shade and runs its top end past the ceiling, so
        // neither end shows.
        shop.AddLit(PLAIN, Shape::Cylinder(0.5f, cord, 6).Tinted(BRASS).Moved(place + Vec3(0, cord / 2 + 4, 0)));
        shop.AddGlow(place + Vec3(0, -5, 0), 64);
    }
    const Shape holder = Shape::Lathe({{0, -15}, {1.6f, -13}, {0.8f, -11}, {1.2f, -8}, {4, -5}, {3, -4}}, 12);
    for (const Vec3& place : WallLamps()) {
        shop.Add(PLAIN, Shape::Sphere(5.5f, 20).Tinted(BULB).Moved(place));
        shop.AddLit(PLAIN, holder.Tinted(BRASS).Moved(place));
        shop.AddGlow(place + Vec3(0, 0, -7), 52);
    }
}

/// A leather armchair that faces along `heading`.
void AddChair(Workshop& shop, Vec2 place, float heading) {
    // Built around the origin, with its back at negative z, so heading 0 faces positive z.
    Shape chair = Shape::Box({22, 13, 22}, 3).Moved({0, 12, 0});
    chair.Add(Shape::Box({24, 36, 6}, 2.8f).Turned({-8, 0, 0}).Moved({0, 26, -12}));
    for (const float side : {-1, 1}) chair.Add(Shape::Box({5, 24, 23}, 2.3f).Moved({side * 12.5f, 13, -1}));
    for (const float x : {-6, 0, 6}) {
        // The ribs share the back's tilt of 8 degrees, which keeps them half sunk in its front
        // along their whole height.
        chair.Add(Shape::Box({5.8f, 21, 3}, 1.4f).Turned({-8, 0, 0}).Moved({x, 30, -9.6f}));
    }
    shop.AddLit(PLAIN, chair.Tinted(LEATHER).Transformed(Placement({place.x, FLOOR, place.y}, heading)));
}

void AddFurniture(Workshop& shop) {
    constexpr float HEIGHT = TABLE_TOP - FLOOR;
    const Shape leg = Shape::Lathe({{1.4f, 0}, {2.6f, 18}, {1.6f, 22}, {3, 25}, {3, HEIGHT - 2}}, 10).Tinted(DARK_WOOD);
    const Shape pedestal = Shape::Lathe(
        {{11, 0}, {3, 4}, {2, 12}, {3.5f, 22}, {2.5f, HEIGHT - 3}, {19, HEIGHT - 2.5f}, {19, HEIGHT}, {0, HEIGHT}}, 20);
    for (const float side : {-1, 1}) {
        for (const float z : BAYS) {
            const float x = side * SIDE_TABLE_X;
            shop.AddWood(pedestal.Moved({x, FLOOR, z}));
            // The angle comes from the table's place, so the games lie differently yet the same on
            // every run: the farthest bay gets -232 and -368 degrees. A square of 20 has a half
            // diagonal of about 14.1 and stays on the top of radius 19 at any angle.
            shop.AddLit("lounge_game", Shape::Floor({20, 20}).Turned({0, z + x, 0}).Moved({x, TABLE_TOP + 0.5f, z}));
            AddChair(shop, {x, z + 31}, 180);
            AddChair(shop, {x, z - 31}, 0);
        }
        for (const float end : {-1, 1})
            shop.AddWood(leg.Moved({side * (TABLE_SIZE.x / 2 - 5), FLOOR, end * (TABLE_SIZE.y / 2 - 5)}));
    }
    // The slab's top lies 0.2 below the separate table top, so the two do not flicker, and it
    // shows as a rim 1 wide. Its underside, at TABLE_TOP - 4.2, hides the ends of the legs.
    shop.AddWood(
        Shape::Box({TABLE_SIZE.x + 2, 4, TABLE_SIZE.y + 2}, 1).Tinted(DARK_WOOD).Moved({0, TABLE_TOP - 2.2f, 0}));
    AddChair(shop, {0, TABLE_SIZE.y / 2 + 12}, 180);
}

/// A pool of lamplight, with the board's own shadow in it.
Color TableLight(Vec3 position, Vec3 /*normal*/) {
    const Vec2 place{position.x, position.z};
    // Brightness is 1.26 at the middle of the pool and 0.76 at 15 from it.
    const Vec2 fromLamp = (place - Vec2(0, 1)) / 15.f;
    const float pool = 0.26f + 1.0f / (1 + glm::dot(fromLamp, fromLamp));
    // The distance outside the frame, which is 0 anywhere beneath it. Light there is cut to about
    // 0.32 of the pool and is back in full 1.7 away. The offset of 0.3 shifts the shadow towards
    // negative z.
    const float fromFrame = glm::length(glm::max(glm::abs(place + Vec2(0, 0.3f)) - BoardModel::FRAME_REACH, 0.f));
    const float light = pool * glm::mix(0.3f, 1.f, glm::smoothstep(-0.2f, 1.7f, fromFrame));
    return {light, light * 0.96f, light * 0.88f};
}

Shape TableTop() {
    constexpr int CELLS = 40;
    // The vertices crowd towards the board, where the shadow needs them.
    const auto place = [](Vec2 uv) {
        const Vec2 signedUv = uv * 2.f - 1.f;
        // The ends stay put, since 0.52 + 0.48 = 1, while the middle is drawn in: 0.5 becomes
        // about 0.264, so x is 7.9 instead of 15. The power takes the absolute value because a
        // negative base is not allowed; the last factor restores the sign.
        const Vec2 spread =
            (0.52f * signedUv + 0.48f * glm::pow(glm::abs(signedUv), Vec2(6)) * signedUv) * TABLE_SIZE / 2.f;
        return Vec3(spread.x, TABLE_TOP, spread.y);
    };
    // The picture spans the table once across and repeats four times along its depth of 64.
    const auto grain = [](Vec3 position, Vec3) { return Vec2(position.x / TABLE_SIZE.x, position.z / 16) + 0.5f; };
    return Shape::Sheet(CELLS, CELLS, place).Mapped(grain).Painted(TableLight);
}

}  // namespace

void Build(Node& parent) {
    AddMesh(parent.CreateChild("Table"), TableTop().Build("table"), "lounge_table");

    Workshop shop;
    AddPorch(shop);
    AddShell(shop);
    AddWallDecoration(shop);
    AddLamps(shop);
    AddFurniture(shop);
    Node& room = parent.CreateChild("Lounge");
    // The table's node is made beside the room and is not given this layer, so a camera can show
    // the table top alone.
    room.SetLayer(BoardSpace::LOUNGE_LAYER);
    shop.Finish(room);
}

}  // namespace luminar::Lounge
