#include "matchview/board/GameBoardShadowObject.h"

#include "core/GlobalData.h"
#include "matchview/board/BoardSpace.h"
#include "matchview/stage/BoardModel.h"
#include "ui/tween/MyTween.h"

namespace luminar {
namespace {

constexpr Vec3 DEFAULT_SHADOW_POS{0, 0.1f, -0.12f};
/// Face to face the light falls from straight above, and the shadow shows as a rim all round.
constexpr Vec3 DEFAULT_SHADOW_POS_F2F{0, 0.1f, 0};
constexpr float SCALE_F2F = 1.1f;
/// The picture lies this far below its node: on the felt, where it cannot darken the disc's own rim.
constexpr float SINK = 0.24f;

bool FaceToFace() {
    return GlobalData::instance().gameMode == GameMode::LOCAL_FRIEND;
}

/// Every shadow of a board has the same one.
std::shared_ptr<const Mesh> Quad() {
    static const auto QUAD = BoardModel::Square(BoardSpace::SQUARE_SIZE, -SINK);
    static const auto QUAD_F2F = BoardModel::Square(BoardSpace::SQUARE_SIZE * SCALE_F2F, -SINK);
    return FaceToFace() ? QUAD_F2F : QUAD;
}

}  // namespace

void GameBoardShadowObject::Init(std::string_view materialName) {
    AddMesh(this, Quad(), materialName);
    SetLayer(BoardSpace::STONE_LAYER);
}

void GameBoardShadowObject::ResetUnder(Vec3 stonePos) {
    SetScale(INIT_SCALE);
    SetPosition(stonePos + (FaceToFace() ? DEFAULT_SHADOW_POS_F2F : DEFAULT_SHADOW_POS));
}

void GameBoardShadowObject::SetScale(float scale) {
    MyTween::Clear(this);
    node().SetScale(scale);
}

void GameBoardShadowObject::TweenScale(float time, float delay, float scale, Easing easing) {
    MyTween::Restart(this, time, delay).Scale(scale, easing);
}

}  // namespace luminar
