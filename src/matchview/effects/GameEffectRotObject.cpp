/*
 * Builds a single flat quad, 2 by 2, and sets it at z -6; it has no motion of its own.
 */
#include "matchview/effects/GameEffectRotObject.h"

#include "matchview/stage/BoardModel.h"
#include "platform/render/MeshBuilder.h"

namespace luminar {
namespace {

constexpr Vec2 SIZE{2, 2};
constexpr Vec3 BASE_POS{0, 0, -6};

}  // namespace

void GameEffectRotObject::Init() {
    AddMesh(this, MeshBuilder::Quad(SIZE).Build("effect_rot"), "game_effect_rot_end");
    SetPosition(BASE_POS);
}

}  // namespace luminar
