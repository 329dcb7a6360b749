/*
 * Shows a disc by its angle about z, with black up at 0 and white up at 180, and hides it in any
 * other state. PutAnime and ChangeAnime first call UpdateView, which drops the running tween and
 * shows gridState, so the new state must be set before them. ChangeAnime lifts the disc through
 * the first half of its turn and hands over to Land for the second. ReturnAnime raises and then
 * hides a disc, and FadeAnime can run beside it because it touches only the material.
 */
#include "matchview/board/GameStoneObject.h"

#include "matchview/board/BoardSpace.h"
#include "matchview/board/GameBoardShadowObject.h"
#include "matchview/stage/BoardModel.h"
#include "platform/Clock.h"
#include "platform/render/MeshView.h"
#include "ui/sound/SoundManager.h"
#include "ui/tween/MyTween.h"

namespace luminar {
namespace {

constexpr float ROT_BLACK_Z_0 = 0;
constexpr float ROT_WHITE_Z = 180;
/// A whole turn would read back as none.
constexpr float ROT_BLACK_Z_360 = 359;
constexpr float FRONT_AXIS = 135;
constexpr float BACK_AXIS = 315;

constexpr float ANIME_PUT_Y = 5;
constexpr float ANIME_RETURN_TIME = 0.4f;
constexpr float ANIME_RETURN_Y = 4;
/// Of each half of a turn.
constexpr float ANIME_CHANGE_TIME = 0.15f;
constexpr float ANIME_CHANGE_Y = 2;
/// Each disc of a run turns this much later, and lower, than the one before.
constexpr float ANIME_CHANGE_DELAY = 0.15f;
constexpr float ANIME_CHANGE_Y_IDX_DIFF = 0.4f;
constexpr float FADE_DELAY = 0.1f;

/// The angles about z through which a disc turns.
struct Roll {
    float start, middle, end;
};

// Starts on the opposite colour, passes the edge and ends on the wanted one. To white the angles
// are 359, 270, 180, or reversed 0, 90, 180, which rolls the disc the other way.
Roll RollTo(GridState color, bool reverseFlg) {
    if (color == GridState::WHITE) {
        return reverseFlg ? Roll{ROT_BLACK_Z_0, 90, ROT_WHITE_Z} : Roll{ROT_BLACK_Z_360, 270, ROT_WHITE_Z};
    }
    return reverseFlg ? Roll{ROT_WHITE_Z, 270, ROT_BLACK_Z_360} : Roll{ROT_WHITE_Z, 90, ROT_BLACK_Z_0};
}

}  // namespace

GameStoneObject& GameStoneObject::CreateObject(NodeOf parent, std::string_view name) {
    auto& stone = parent->CreateChildWith<GameStoneObject>(name, false);
    stone.SetLayer(BoardSpace::STONE_LAYER);
    stone.SetScale(BoardModel::STONE_SCALE_DEFAULT);
    AddMesh(stone, BoardModel::Disc(), "stone_tx");
    return stone;
}

void GameStoneObject::Init(int square, GridState state) {
    grid = square;
    gridState = state;
}

void GameStoneObject::ResetPos() {
    SetPosition(BoardSpace::CentreOf(grid));
}

void GameStoneObject::UpdateView() {
    MyTween::Clear(this);
    SetActive(gridState == GridState::BLACK || gridState == GridState::WHITE);
    node().SetEulerAngles({0, 0, gridState == GridState::WHITE ? ROT_WHITE_Z : ROT_BLACK_Z_0});
}

GridState GameStoneObject::GetShownState() const {
    if (!active()) return GridState::EMPTY;
    // Reads which way the disc's own up axis points, not gridState, so a disc in mid-turn answers
    // with the face that is up now.
    return node().WorldMatrix()[1].y > 0 ? GridState::BLACK : GridState::WHITE;
}

void GameStoneObject::PutAnime(Action onFinish) {
    UpdateView();
    // A disc that is neither black nor white stays hidden and never calls onFinish; the same holds
    // in ChangeAnime.
    if (!active()) return;
    SetPosition(BoardSpace::CentreOf(grid, ANIME_PUT_Y));
    MyTween& drop = MyTween::Add(this, ANIME_PUT_TIME).Move(BoardSpace::CentreOf(grid)).Then(std::move(onFinish));
    drop.OnStart = [] { PlaySe(SeType::PUT_STONE); };
}

void GameStoneObject::ChangeAnime(int index, PlayerDir playerDir, bool reverseFlg, GameBoardShadowObject& objShadow,
                                  Action onFinish) {
    UpdateView();
    if (!active()) return;
    const Roll roll = RollTo(gridState, reverseFlg);
    const float axis = playerDir == PlayerDir::FRONT ? FRONT_AXIS : BACK_AXIS;
    // Index 2 waits 0.3 seconds and rises to 2 - 0.8 = 1.2.
    const float delay = ANIME_CHANGE_DELAY * index;

    // UpdateView has already shown the new colour; this puts the old one back up, or the result
    // would be seen during the delay.
    node().SetEulerAngles({0, axis, roll.start});
    MyTween& lift = MyTween::Add(this, ANIME_CHANGE_TIME, delay);
    lift.Move(BoardSpace::CentreOf(grid, ANIME_CHANGE_Y - ANIME_CHANGE_Y_IDX_DIFF * index), MyTween::EaseExpoIn)
        .Rotate({0, axis, roll.middle}, MyTween::EaseExpoIn)
        .Then(Bind(this, &GameStoneObject::Land, Vec3(0, axis, roll.end), Ref<GameBoardShadowObject>(objShadow),
                   onFinish));
    lift.OnStart = [] { PlaySe(SeType::ROT_STONE); };
    // Same time and delay as the lift, so the shadow shrinks while the disc rises. Land lets it
    // grow again.
    objShadow.TweenScale(ANIME_CHANGE_TIME, delay, GameBoardShadowObject::CHANGE_UP_SCALE, MyTween::EaseQuadOut);
}

void GameStoneObject::Land(Vec3 angles, Ref<GameBoardShadowObject> objShadow, Action onFinish) {
    MyTween::Add(this, ANIME_CHANGE_TIME)
        .Move(BoardSpace::CentreOf(grid), MyTween::EaseExpoIn)
        .Rotate(angles, MyTween::EaseExpoOut)
        .Then(std::move(onFinish));
    objShadow->TweenScale(ANIME_CHANGE_TIME, 0, GameBoardShadowObject::INIT_SCALE, MyTween::EaseQuadIn);
}

void GameStoneObject::ReturnAnime(Action onFinish) {
    if (!active()) return;
    ResetPos();
    MyTween::Restart(this, ANIME_RETURN_TIME)
        .Move(BoardSpace::CentreOf(grid, ANIME_RETURN_Y))
        .Then(Bind(this,
                   [this] {
                       // The disc is back in place and hidden before onFinish runs.
                       ResetPos();
                       SetActive(false);
                   }))
        .Then(std::move(onFinish));
}

Routine GameStoneObject::FadeAnime() {
    Material& material = node().Get<MeshView>()->OwnMaterial();
    // An earlier fade leaves the material transparent, so each one starts from full white.
    material.SetColor(Material::MAIN_COLOR, Color::WHITE);
    co_await Seconds(FADE_DELAY);
    for (float alpha = 1; alpha > 0;) {
        // Takes off the share of FADE_TIME that this frame lasted, so the length of the fade does
        // not depend on the frame rate.
        alpha -= Clock::FrameTime() / FADE_TIME;
        material.SetColor(Material::MAIN_COLOR, Color::WHITE.WithAlpha(alpha));
        co_await NextFrame();
    }
}

}  // namespace luminar
