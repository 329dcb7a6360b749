/*
 * Builds a double door from two mirrored leaves and moves them through an Animator with a closed
 * state and an opening one. Init makes the leaves and both states and begins closed; after that
 * the other methods only choose the state to play.
 */
#include "matchview/entrance/GameDoor3DObject.h"

#include "matchview/board/BoardSpace.h"
#include "matchview/stage/BoardModel.h"
#include "matchview/stage/Lounge.h"
#include "platform/render/MeshBuilder.h"
#include "platform/scene/Animator.h"

namespace luminar {
namespace {

constexpr char ANIME_IDLE[] = "door_wait_anim";
constexpr char ANIME_OPEN[] = "door_open_anim";
constexpr float OPEN_TIME = 1.4f;
constexpr Vec3 LEAF_SIZE{Lounge::DOOR_SIZE.x / 2, Lounge::DOOR_SIZE.y, 3};

/// The left leaf on its hinge; `side` -1 mirrors it into the right one.
Node& CreateLeaf(Node& door, float side) {
    Node& hinge = door.CreateChild("Leaf");
    // LEAF_SIZE.x is half the doorway, so the hinges stand at its two sides and the closed leaves
    // meet at x 0.
    hinge.SetPosition({-side * LEAF_SIZE.x, 0, 0});
    // The box is shifted until its edge lies on the hinge, so that turning the hinge swings the
    // leaf about that edge and not about its middle.
    const MeshBuilder leaf = MeshBuilder::Box(LEAF_SIZE).Moved({LEAF_SIZE.x / 2, LEAF_SIZE.y / 2, 0});
    AddMesh(hinge, leaf.Scaled({side, 1, 1}).Build("door_leaf"), "lounge_door");
    return hinge;
}

}  // namespace

void GameDoor3DObject::Init() {
    SetLayer(BoardSpace::LOUNGE_LAYER);
    SetPosition(Lounge::DOOR_POS);
    Node& left = CreateLeaf(node(), 1);
    Node& right = CreateLeaf(node(), -1);
    // The states keep these references after Init returns, so both hinge nodes must live as long
    // as the animator plays.
    const auto swing = [&left, &right](Vec3 angles) {
        left.SetEulerAngles(-angles);
        right.SetEulerAngles(angles);
    };
    // The latch gives, and then the leaves swing into the room.
    const Curve opening{
        {0, {0, 0, 0}}, {0.15f, {0, 3, 0}}, {0.3f, {0, 5, 0}}, {0.9f, {0, 72, 0}}, {OPEN_TIME, {0, 98, 0}}};

    animator = node().Add<Animator>();
    animator->AddState(ANIME_IDLE, {0, [swing](float) { swing({0, 0, 0}); }});
    animator->AddState(ANIME_OPEN, {OPEN_TIME, [swing, opening](float time) { swing(opening.At(time)); }});
    SetAnimeIdle();
}

void GameDoor3DObject::SetAnimeIdle() {
    animator->Play(ANIME_IDLE);
}

void GameDoor3DObject::SetAnimeOpen() {
    animator->Play(ANIME_OPEN);
}

}  // namespace luminar
