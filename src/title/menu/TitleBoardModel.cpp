#include "title/menu/TitleBoardModel.h"

#include "platform/scene/Animator.h"
#include "title/stage/TitleScenery.h"
#include "ui/tween/Easings.h"

namespace luminar {

namespace {

using namespace TitleScenery;

constexpr float SCALE = 0.0108f;
constexpr float COVER_WIDTH = 170;
constexpr float HEIGHT = 470;
constexpr float THICKNESS = 14;
constexpr float CENTER_Y = 260;
constexpr float SWING_TIME = 0.17f;
/// The stand's rod reaches the floor from the highest place of the ring, and goes through it from the others.
constexpr float ROD_LENGTH = 400;

/// A picture on the plane z = 0, of which `left` to `right` is shown.
MeshBuilder Face(float width, float left, float right) {
    return MeshBuilder::Quad({width, HEIGHT}).WithUv({{left, 0}, {right, 1}});
}

/// A plank behind the plane z = 0, a hair thinner than the faces on it.
MeshBuilder Plank(float width) {
    return MeshBuilder::Box({width, HEIGHT, THICKNESS - 2}).Moved({0, 0, THICKNESS / 2}).BoxMapped(200);
}

/// A hinge that carries its cover, open. `side` is -1 for the viewer's left.
Node& AddHinge(Node& center, float side) {
    Node& hinge = center.CreateChild("Hinge");
    hinge.SetPosition({side * COVER_WIDTH, 0, -1});
    Node& leaf = AddModel(hinge, "Leaf", Plank(COVER_WIDTH), Walnut());
    leaf.SetPosition({side * COVER_WIDTH / 2, 0, 1});

    const float inside = side < 0 ? 0 : 0.75f;
    const float outside = side < 0 ? 0 : 0.5f;
    AddModel(leaf, "Inside", Face(COVER_WIDTH, inside, inside + 0.25f), Painted("board_inside"));
    AddModel(leaf, "Outside", Face(COVER_WIDTH, outside, outside + 0.5f).Turned({0, 180, 0}).Moved({0, 0, THICKNESS}),
             Painted("board_outside"));
    return hinge;
}

/// The place on a hinge that, when it is shut, lies on the seam `height` above the middle and faces the viewer.
Node& AddSeam(Node& hinge, std::string_view name, float side, float height) {
    Node& seam = hinge.CreateChild(name);
    seam.SetPosition({side * COVER_WIDTH, height, -1});
    seam.SetEulerAngles({0, 180, 0});
    return seam;
}

Clip Swing(Node& left, Node& right, float fromAngle, float toAngle) {
    return {.length = SWING_TIME, .pose = [=, &left, &right](float time) {
                const float angle = Easings::EaseQuadOut(fromAngle, toAngle, time / SWING_TIME);
                left.SetEulerAngles({0, -angle, 0});
                right.SetEulerAngles({0, angle, 0});
            }};
}

/// Solid, so that it hides the lettering of the boards behind. Its outline runs inside the brass rim of its picture.
MeshBuilder Plaque() {
    constexpr Vec2 PICTURE_SIZE{280, 124};
    constexpr Vec2 RIGHT_EDGE[]{{137, 0},   {137, 74}, {135, 84}, {130, 91}, {122, 94}, {114, 95},
                                {107, 102}, {96, 107}, {80, 109}, {32, 109}, {20, 111}, {10, 115}};
    std::vector<Vec2> outline(std::begin(RIGHT_EDGE), std::end(RIGHT_EDGE));
    outline.emplace_back(0, 122);
    for (auto point = std::rbegin(RIGHT_EDGE); point != std::rend(RIGHT_EDGE); ++point)
        outline.emplace_back(-point->x, point->y);
    return MeshBuilder::Extrusion(outline, THICKNESS).Mapped([=](Vec3 position, Vec3) {
        return Vec2(position) / PICTURE_SIZE + Vec2(0.5f, 0);
    });
}

void AddStand(Node& board, Node& boardRoot) {
    const MeshBuilder foot =
        MeshBuilder::Lathe({{74, 0}, {74, 7}, {60, 14}, {26, 22}, {14, 40}, {20, 52}, {11, 62}, {0, 62}}, 20);
    AddModel(board, "Foot", foot.Moved({0, 0, THICKNESS}), Brass());
    const MeshBuilder rod =
        MeshBuilder::Cylinder(9, ROD_LENGTH, 10).Moved({0, CENTER_Y - HEIGHT / 2 - ROD_LENGTH / 2, THICKNESS});
    AddModel(boardRoot, "Rod", rod, Brass());
}

}  // namespace

TitleBoardModel TitleBoardModel::Build(Node& board) {
    board.SetScale(SCALE);
    Node& boardRoot = board.CreateChild("BoardRoot");
    AddStand(board, boardRoot);
    AddModel(boardRoot, "Plaque", Plaque().Moved({0, CENTER_Y + HEIGHT / 2, 0}), Painted("board_plaque"));

    Node& center = AddModel(boardRoot, "Center", Plank(2 * COVER_WIDTH), Walnut());
    center.SetPosition({0, CENTER_Y, 0});
    AddModel(center, "Inside", Face(2 * COVER_WIDTH, 0.25f, 0.75f), Painted("board_inside"));
    Node& left = AddHinge(center, -1);
    Node& right = AddHinge(center, 1);

    Animator& animator = center.Add<Animator>();
    animator.AddState(std::string(ANIME_IDLE), Swing(left, right, 180, 180));
    animator.AddState(std::string(ANIME_OPEN), Swing(left, right, 180, 0));
    animator.AddState(std::string(ANIME_CLOSE), Swing(left, right, 0, 180));
    animator.Play(ANIME_IDLE);
    return {boardRoot, animator, center, AddSeam(right, "CoverL", 1, -12), AddSeam(left, "CoverR", -1, 8)};
}

}  // namespace luminar
