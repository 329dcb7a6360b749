/*
 * Shows a breathing marker on one square, made of three quads: two in fixed colours and a top one
 * whose alpha is `glow`. `SetState` and `ChangeColorType` may come in any order, and meet in
 * `UpdateVisibility`. Entering CAN runs `SetTweenStart`, which hands over to `Breathe`, and that
 * keeps calling itself. `glow` and `colorType` are both kept, so a new colour takes over the
 * present brightness, and each step of the glow the present colour.
 */
#include "matchview/board/GameBoardActionObject.h"

#include "matchview/board/BoardSpace.h"
#include "matchview/stage/BoardModel.h"
#include "platform/render/MeshView.h"
#include "ui/tween/MyTween.h"

namespace luminar {
namespace {

struct MarkerColors {
    Color add;
    Color base;
    Color baseAdd;
};

/// In the order of `PutCursorType`.
constexpr MarkerColors COLORS[] = {
    {{1, 1, 0.5882f}, {1, 1, 0.3921f, 0.5f}, {1, 1, 0.5882f}},
    {{0.5294f, 0.7254f, 1}, {0.5882f, 0.7843f, 1, 0.5f}, {0.5686f, 0.7843f, 1}},
    {{1, 0.6862f, 0.7647f}, {1, 0.7058f, 0.8823f, 0.5f}, {1, 0.7058f, 0.7843f}},
    {Color::FromBytes(100, 255, 155), Color::FromBytes(50, 255, 120), Color::FromBytes(100, 255, 155)},
    {Color::FromBytes(255, 205, 65), Color::FromBytes(255, 105, 0), Color::FromBytes(255, 210, 75)},
    {Color::FromBytes(50, 50, 130), Color::FromBytes(50, 50, 150), Color::FromBytes(50, 50, 130)},
    {Color::FromBytes(200, 100, 255), Color::FromBytes(190, 100, 200), Color::FromBytes(200, 100, 255)},
    {Color::WHITE, Color::WHITE, Color::WHITE},
    {Color::BLACK, Color::FromBytes(128, 128, 128), Color::BLACK},
    {Color::BLACK, Color::BLACK, Color::BLACK},
};

constexpr float HEIGHT = 0.01f;
constexpr float GLOW_DOWN = 0;
constexpr float GLOW_UP = 0.8f;
/// Of half a breath, and of the first fade-in.
constexpr float COLOR_TWEEN_TIME = 1.5f;
constexpr float COLOR_TWEEN_DELAY = 0.25f;

const MarkerColors& ColorsOf(PutCursorType type) {
    // The type comes from the saved options.
    const auto index = static_cast<std::size_t>(type);
    // One comparison is enough for both ends: -1 turns into a huge unsigned number, so it gets the
    // first entry, as does any value past the table.
    return COLORS[index < std::size(COLORS) ? index : 0];
}

}  // namespace

void GameBoardActionObject::Init(int grid) {
    const auto addQuad = [&](std::string_view name, float height, std::string_view material) -> MeshView& {
        Node& quad = node().CreateChild(name);
        quad.SetPosition({0, height, 0});
        return AddMesh(quad, BoardModel::Tile(), material);
    };
    // The quads lie 0.1 apart, so that they do not share a plane; the glowing one is on top.
    mrMakerBase = addQuad("materialMarkerBase", 0, "game_marker_base");
    mrMakerBaseAdd = addQuad("materialMarkerBaseAdd", 0.1f, "game_marker_base_add");
    mrMakerAdd = addQuad("materialMarkerAdd", 0.2f, "game_marker_add");
    // Squares are 2 units wide, so the one in column A and row 1 has its middle at x = 0.5 * 2 - 8
    // = -7 and z = 7.
    SetPosition(BoardSpace::CentreOf(grid, HEIGHT));
    // Only now, since it colours all three quads.
    ChangeColorType(PutCursorType::DEFAULT);
}

void GameBoardActionObject::SetState(State nextState) {
    // Setting CAN again must not start the breathing over.
    if (nextState == state) return;
    state = nextState;
    // Before the marker becomes visible, so that it appears from a glow of 0 and not with what was
    // left from last time.
    if (state == State::CAN) SetTweenStart();
    UpdateVisibility();
}

void GameBoardActionObject::ChangeColorType(PutCursorType type) {
    colorType = type;
    mrMakerBase->OwnMaterial().SetColor(Material::MAIN_COLOR, ColorsOf(type).base);
    mrMakerBaseAdd->OwnMaterial().SetColor(Material::MAIN_COLOR, ColorsOf(type).baseAdd);
    // Gives the top quad its new colour without a jump in brightness.
    SetGlow(glow);
    UpdateVisibility();
}

void GameBoardActionObject::UpdateVisibility() {
    // NONE hides the marker but leaves `state` alone, so choosing another colour brings it back on
    // a square that is still CAN.
    SetActive(state == State::CAN && colorType != PutCursorType::NONE);
}

void GameBoardActionObject::SetTweenStart() {
    SetGlow(GLOW_DOWN);
    // The first rise, from 0 to 0.8, takes 0.25 seconds. `Breathe` follows with the way down.
    MyTween::Restart(this, COLOR_TWEEN_DELAY)
        .TweenWith(glow, GLOW_UP, Bind(this, &GameBoardActionObject::SetGlow), MyTween::EaseExpoOut)
        .Then(Bind(this, &GameBoardActionObject::Breathe, GLOW_DOWN, GLOW_UP));
}

void GameBoardActionObject::Breathe(float alpha, float nextAlpha) {
    // Each end swaps the two targets: down to 0, then up to 0.8, and so on, 3 seconds for a full
    // breath. It has no end of its own; `Restart` in `SetTweenStart` replaces it. Starting from
    // the current `glow` avoids a jump.
    MyTween::Restart(this, COLOR_TWEEN_TIME)
        .TweenWith(glow, alpha, Bind(this, &GameBoardActionObject::SetGlow), MyTween::EaseSineOut)
        .Then(Bind(this, &GameBoardActionObject::Breathe, nextAlpha, alpha));
}

void GameBoardActionObject::SetGlow(float alpha) {
    glow = alpha;
    mrMakerAdd->OwnMaterial().SetColor(Material::MAIN_COLOR, ColorsOf(colorType).add.WithAlpha(glow));
}

}  // namespace luminar
