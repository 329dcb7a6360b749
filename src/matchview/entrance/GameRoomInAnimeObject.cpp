/*
 * Flies a camera along a keyed path, or holds it over the board, while a disc may spin in front of
 * it. SetInAnimeFlg chooses the kind of the next run, StartAnimetion plays it and starts the disc,
 * and isAnimetionEnd waits for both. Hide fades the disc and the lens effects, and deactivation
 * drops them at once. The backdrop, vignette and bloom change only through SetLens, which keeps
 * them in step.
 */
#include "matchview/entrance/GameRoomInAnimeObject.h"

#include "matchview/board/BoardSpace.h"
#include "matchview/entrance/GameRotColorObject.h"
#include "matchview/stage/BoardModel.h"
#include "matchview/stage/GameStage.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshView.h"
#include "platform/scene/Animator.h"
#include "ui/screen/BaseCamera.h"
#include "ui/tween/MyTween.h"

namespace luminar {
namespace {

constexpr char ANIME_MOVE[] = "Move";
constexpr char ANIME_MOVE_90[] = "Move 90";
constexpr char ANIME_IDLE[] = "Idle";
constexpr float ANIMATION_TIME = 4;
// The clips are 4 seconds long and play 1.25 times as fast, so a run lasts 4 / 1.25 = 3.2 seconds.
constexpr float ANIMATION_SPEED = 1.25f;

/// Outside the door, looking in; the rig's turn about y is fixed, so the pose is a place and a pitch.
constexpr Vec3 MOVE_INIT_POS{0, 52, -580};
constexpr CameraPose START_POSE{MOVE_INIT_POS, 0};
constexpr float NEAR_PLANE = 1;
constexpr float VIGNETTE = 0.75f;
constexpr float BLOOM = 0.12f;
/// A pool of shade behind the tossed disc sets it off from those on the board.
constexpr Vec2 BACKDROP_SIZE{5.6f, 5.6f};
constexpr Vec3 BACKDROP_POS{0, 0, 7};

/// The rig looks backwards, and its camera is turned about within it.
void Place(Node& rig, CameraPose pose) {
    rig.SetPosition(pose.position);
    // The half turn about y reverses the sense of the pitch, so it goes in negated: 40 becomes
    // 320, the same turn as -40.
    rig.SetEulerAngles({360 - pose.pitch, 180, 0});
}

/// It lingers while the door opens, sweeps down the room and bows over the table.
Clip Flight(Node& rig, CameraPose end) {
    // Only the last key depends on `end`, here and in `bow`, so both flights share their keys up
    // to 3.25 and part after that.
    const Curve way{{0, START_POSE.position}, {0.9f, {0, 52, -548}}, {1.7f, {0, 50, -400}},
                    {2.55f, {0, 46, -150}},   {3.25f, {0, 34, -38}}, {ANIMATION_TIME, end.position}};
    const Curve bow{{0, {0, 0, 0}},
                    {1.7f, {2, 0, 0}},
                    {2.55f, {12, 0, 0}},
                    {3.25f, {40, 0, 0}},
                    {ANIMATION_TIME, {end.pitch, 0, 0}}};
    return {ANIMATION_TIME, [&rig, way, bow](float time) { Place(rig, {way.At(time), bow.At(time).x}); }};
}

}  // namespace

void GameRoomInAnimeObject::Init() {
    Node& cameraNode = node().CreateChild("Camera");
    cameraNode.SetEulerAngles({0, 180, 0});
    cam = cameraNode.Add<Camera>();
    cam->layers = {Layer::DEFAULT, BoardSpace::STONE_LAYER, BoardSpace::LOUNGE_LAYER};
    cam->nearPlane = NEAR_PLANE;
    cameraNode.Add<BaseCamera>();
    backdrop = AddMesh(cameraNode.CreateChild("Backdrop"), MeshBuilder::Quad(BACKDROP_SIZE).Moved(BACKDROP_POS).Build(),
                       "toss_backdrop");

    const CameraPose overBoard = CameraPose::Of(CameraPosType::X_80);
    animator = node().Add<Animator>();
    animator->speed = ANIMATION_SPEED;
    animator->AddState(ANIME_MOVE, Flight(node(), overBoard));
    animator->AddState(ANIME_MOVE_90, Flight(node(), CameraPose::Of(CameraPosType::X_90)));
    // The camera stands still, yet the clip has the full length, so that the run ends no sooner
    // than a flight and leaves the disc time to spin.
    animator->AddState(ANIME_IDLE, {ANIMATION_TIME, [this, overBoard](float) { Place(node(), overBoard); }});

    SetLayer(BoardSpace::STONE_LAYER);
    rotObj = GameRotColorObject::CreateHidden(this);
    // SetLens writes to the backdrop and the camera, so it can run only after both have been made.
    SetLens(0);
    InitPos();
}

void GameRoomInAnimeObject::InitPos() {
    // An enabled animator would go on writing the pose of its clip over the one placed here.
    animator->SetEnabled(false);
    Place(node(), START_POSE);
}

void GameRoomInAnimeObject::SetInAnimeFlg(bool fliesIn) {
    inAnimetFlg = fliesIn;
    Place(node(), fliesIn ? START_POSE : CameraPose::Of(CameraPosType::X_80));
}

void GameRoomInAnimeObject::StartAnimetion(GridState stoneColor, bool move90flg) {
    animator->SetEnabled(true);
    // A run that stays over the board ignores `move90flg`.
    animator->Play(!inAnimetFlg ? ANIME_IDLE : move90flg ? ANIME_MOVE_90 : ANIME_MOVE);
    // Staying over the board holds for one run; the next flies in again unless SetInAnimeFlg says
    // otherwise.
    inAnimetFlg = true;
    // The colour must be set before Show, which decides by it whether there is a disc at all.
    rotObj->SetParam(stoneColor, ANIMATION_TIME / ANIMATION_SPEED);
    rotObj->Show();

    // The room darkens around a tossed disc.
    SetLens(0);
    FadeLens(rotObj->active() ? 1 : 0);
}

bool GameRoomInAnimeObject::isAnimetionEnd() const {
    // Without a disc its flag is already true, and the camera's clip alone decides.
    return animator->NormalisedTime() >= 1 && rotObj->animetionEndFlg;
}

void GameRoomInAnimeObject::SkipAnimetion() {
    rotObj->SkipAnime();
    // Playing the current state from 1 puts it at its end, so that isAnimetionEnd holds for the
    // camera as well as the disc. The state is empty when there is nothing to skip.
    if (const std::string state = animator->state(); !state.empty()) animator->Play(state, 1);
}

Routine GameRoomInAnimeObject::Hide() {
    FadeLens(0);
    animator->SetEnabled(false);
    rotObj->Hide();
    co_await Seconds(FADE_TIME);
    // The disc goes inactive on its own timer, not on FADE_TIME, so it is waited for separately.
    // With no disc this passes at once.
    co_await Until([&] { return !rotObj->node().activeInTree(); });
}

void GameRoomInAnimeObject::OnDeactivate() {
    MyTween::Clear(this);
    // The disc is null until Init creates it; by then the camera and backdrop that SetLens needs
    // exist too.
    if (!rotObj) return;
    rotObj->SetActive(false);
    SetLens(0);
}

void GameRoomInAnimeObject::FadeLens(float strength) {
    // The tween starts from the present `lens`, so hiding during the fade-in goes back from where
    // it stands, without a jump.
    MyTween::Restart(this, FADE_TIME).TweenWith(lens, strength, Bind(this, &GameRoomInAnimeObject::SetLens));
}

void GameRoomInAnimeObject::SetLens(float strength) {
    lens = strength;
    backdrop->OwnMaterial().SetColor(Material::MAIN_COLOR, Color::WHITE.WithAlpha(lens));
    cam->effects = {.vignette = VIGNETTE * lens, .bloom = BLOOM * lens};
}

}  // namespace luminar
