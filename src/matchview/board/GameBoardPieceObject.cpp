/*
 * Shows a jigsaw piece swinging over its square and makes it fly up or sink when it is taken or
 * lost. SetInfo comes before Show, because every later position is worked out from the square it
 * stores. StartTween and SwingBack start each other in turn, which keeps the swing going until
 * Rest clears it or Vanish takes over. Both ways out end in Hide, which restores place, size and
 * colour for the next Show.
 */
#include "matchview/board/GameBoardPieceObject.h"

#include "matchview/board/BoardSpace.h"
#include "matchview/board/GameBoardShadowObject.h"
#include "matchview/stage/BoardModel.h"
#include "platform/render/MeshView.h"
#include "ui/sound/SoundManager.h"
#include "ui/tween/MyTween.h"

namespace luminar {
namespace {

constexpr float SIDE = 1.2f;
constexpr float SIZE_SHADOW = 0.5f;
constexpr float HAS_ALPHA = 0.75f;
/// From the middle of the square.
constexpr Vec3 DEFAULT_POS{0, 0.8f, 0.5f};
constexpr Vec3 DEFAULT_SHADOW_POS{0, 0.2f, -0.2f};

/// Of each half of the idle swing.
constexpr float TWEEN_TIME = 1.5f;
constexpr float TWEEN_ROT = 10;
constexpr float TWEEN_DEFAULT_SCALE = 1;

// Added to the place where the piece hovers: from 0.8 above its square a taken piece rises to 1.8,
// and a lost one sinks to -1.2.
constexpr Vec3 GET_WAY{0, 1, 1};
constexpr float GET_SCALE = 1.3f;
constexpr Vec3 LOST_WAY{0, -2, 0};
constexpr float LOST_SCALE = 0.7f;

/// Every piece has the same one.
std::shared_ptr<const Mesh> Quad() {
    static const auto QUAD = BoardModel::Square(SIDE);
    return QUAD;
}

}  // namespace

void GameBoardPieceObject::Init() {
    SetLayer(BoardSpace::STONE_LAYER);
    mr = AddMesh(this, Quad(), "game_board_piece");
    // A child of the piece's parent, not of the piece, so it neither swings nor flies along. It
    // therefore has to be shown, hidden and destroyed separately.
    shadow = GameBoardShadowObject::CreateHidden(node().parent(), "game_board_piece_shadow");
    shadow->SetScale(SIZE_SHADOW);
}

void GameBoardPieceObject::SetInfo(int pieceIndex, int indexX, int indexZ) {
    index = pieceIndex;
    squarePos = BoardSpace::CentreOf(Squares::Grid2Pos(indexX, indexZ));
    SetPosition(squarePos + DEFAULT_POS);
    shadow->SetPosition(squarePos + DEFAULT_SHADOW_POS);
}

void GameBoardPieceObject::Show() {
    // A second call would otherwise start the swing again from the middle.
    if (active()) return;
    SetActiveAll(true, this, shadow);
    StartTween();
}

void GameBoardPieceObject::Hide() {
    Rest();
    SetActiveAll(false, this, shadow);
}

void GameBoardPieceObject::SetHas() {
    flgHas = true;
    Paint();
}

void GameBoardPieceObject::SetClear() {
    SetHas();
    flgClear = true;
}

void GameBoardPieceObject::GetAnime(bool animeFlg, bool seFlg) {
    // The outcome is recorded at once, before any animation has ended, and the two flags exclude
    // each other.
    flgGet = true;
    flgLost = false;
    animeFlg ? Vanish(GET_WAY, GET_SCALE) : Hide();
    if (animeFlg && seFlg) PlaySe(SeType::GET_PUZZLE);
}

void GameBoardPieceObject::LostAnime(bool animeFlg) {
    flgGet = false;
    flgLost = true;
    animeFlg ? Vanish(LOST_WAY, LOST_SCALE) : Hide();
    if (animeFlg) PlaySe(SeType::GET_PUZZLE);
}

void GameBoardPieceObject::Reset() {
    // flgHas is kept, so an owned piece comes back grey.
    flgGet = flgLost = flgClear = false;
    // Rebuilt whole: a piece that flew off keeps neither the place, the size nor the transparency it flew off with.
    Hide();
    // Show ignores a piece that is still active, so the Hide before it is what lets the swing
    // start afresh.
    Show();
}

void GameBoardPieceObject::Destroy() {
    shadow->node().Destroy();
    node().Destroy();
}

void GameBoardPieceObject::StartTween() {
    // Rest does not touch the rotation, so a piece hidden in mid-swing is straightened here.
    node().SetEulerAngles({0, 0, 0});
    MyTween::Restart(this, TWEEN_TIME)
        .Rotate({0, TWEEN_ROT, 0}, MyTween::EaseExpoIn)
        .Then(Bind(this, &GameBoardPieceObject::SwingBack));
}

void GameBoardPieceObject::SwingBack() {
    MyTween::Restart(this, TWEEN_TIME)
        .Rotate({0, 0, 0}, MyTween::EaseBackOut)
        .Then(Bind(this, &GameBoardPieceObject::StartTween));
}

void GameBoardPieceObject::Rest() {
    MyTween::Clear(this);
    SetPosition(squarePos + DEFAULT_POS);
    SetScale(TWEEN_DEFAULT_SCALE);
    // Brings back the alpha that a fade has used up.
    Paint();
}

void GameBoardPieceObject::Paint() {
    mr->OwnMaterial().SetColor(Material::MAIN_COLOR,
                               flgHas ? Constants::COLOR_HAS_PIECE.WithAlpha(HAS_ALPHA) : Color::WHITE);
}

void GameBoardPieceObject::Vanish(Vec3 way, float scale) {
    // It fades from the alpha it shows: an owned piece, at 0.75, would flash opaque if it started from 1.
    MyTween::Restart(this, FADE_TIME)
        .Move(position() + way)
        .Scale(scale)
        .FadeOut()
        .Then(Bind(this, &GameBoardPieceObject::Hide));
}

}  // namespace luminar
