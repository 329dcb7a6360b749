/*
 * Spins a disc through a chain of timed phases and brings it to rest on the chosen face. SetParam
 * comes first, then Show starts the chain, and each phase's tween enters the next through
 * ChangeState. SkipAnime is both the early exit and the regular last step, so the two leave the
 * disc in the same pose. Show needs the state NONE, which OnDeactivate restores.
 */
#include "matchview/entrance/GameRotColorObject.h"

#include "matchview/stage/BoardModel.h"
#include "platform/render/MeshView.h"
#include "ui/tween/MyTween.h"

namespace luminar {
namespace {

constexpr Vec3 IN_POS{0, 0, -5.41f};
/// Small enough to clear the caption, and thick enough to show its edge.
constexpr Vec3 SHAPE{0.54f, 0.76f, 0.54f};

/// The phases' shares of the whole spin.
constexpr float TIME_RATE_SHOW = 0.05f;
constexpr float TIME_RATE_START_ROT = 0.3f;
constexpr float TIME_RATE_ROT = 0.45f;
// The four shares add up to 1. Of a 3.2 second spin SHOW takes 0.16 seconds, START_ROT 0.96, ROT
// 1.44 and END_ROT 0.64.
constexpr float TIME_RATE_END_ROT = 0.2f;
constexpr float FAST_TURNS = 8;
constexpr float HIDE_TIME = 0.4f;

/// The disc gleams more while it spins fast.
constexpr char MAT_PARAM_METALLIC[] = "_Metallic";
constexpr char MAT_PARAM_SMOOTHNESS[] = "_Glossiness";
constexpr float MAT_PARAM_METALLIC_VAL = 0.3f;
constexpr float MAT_PARAM_METALLIC_MOVE_VAL = 0.4f;
constexpr float MAT_PARAM_SMOOTHNESS_VAL = 0.55f;
constexpr float MAT_PARAM_SMOOTHNESS_MOVE_VAL = 0.7f;

/// On its edge; black faces the camera at 0.
constexpr Vec3 Upright(float angle) {
    return {90, angle, 0};
}

}  // namespace

void GameRotColorObject::Init() {
    SetScale(BoardModel::STONE_SCALE_DEFAULT * SHAPE);
    disc = AddMesh(this, BoardModel::FineDisc(), "stone_tx_fade");
}

void GameRotColorObject::SetParam(GridState color, float animeTime) {
    endColor = color;
    animeTimeAll = animeTime;
}

void GameRotColorObject::Show() {
    // A Show while a spin is still up puts the disc away instead of restarting it; the
    // deactivation resets the state, and the Show after that works again.
    SetActive(state == State::NONE && (endColor == GridState::BLACK || endColor == GridState::WHITE));
    if (!active()) return;
    SetPosition(IN_POS);
    // The last Hide faded the disc out, so it has to be made opaque again.
    disc->OwnMaterial().SetColor(Material::MAIN_COLOR, Color::WHITE);
    animetionEndFlg = false;
    ChangeState(State::SHOW);
}

void GameRotColorObject::SkipAnime() {
    // With no disc, or one already fading out, there is nothing to finish, and going on would stop
    // the fade.
    if (state == State::NONE || state == State::HIDE) return;
    // Otherwise the running phase would go on turning the disc and then enter the next state.
    MyTween::Clear(this);
    SetSheen(0);
    node().SetEulerAngles(Upright(RestAngle()));
    animetionEndFlg = true;
    state = State::END_ROT;
}

void GameRotColorObject::Hide() {
    // An inactive disc has to stay in NONE, since any other state would make the next Show refuse
    // it.
    if (active()) ChangeState(State::HIDE);
}

/// However the disc was put away, nobody waits for it any longer, and it can be tossed again.
void GameRotColorObject::OnDeactivate() {
    MyTween::Clear(this);
    state = State::NONE;
    animetionEndFlg = true;
}

void GameRotColorObject::ChangeState(State nextState) {
    state = nextState;
    const auto spin = [&](float rate, float angle, Easing easing, float fromSheen, float toSheen) -> MyTween& {
        // Each phase counts its angle from 0 again. The phases before END_ROT end on whole turns,
        // 0, 360 or 2880 degrees, so the reset cannot be seen.
        node().SetEulerAngles(Upright(0));
        return MyTween::Restart(this, rate * animeTimeAll)
            .Rotate(Upright(angle), easing)
            .TweenWith(fromSheen, toSheen, Bind(this, &GameRotColorObject::SetSheen));
    };
    const auto enter = [&](State next) { return Bind(this, &GameRotColorObject::ChangeState, next); };

    switch (state) {
    case State::NONE: break;
    case State::SHOW: spin(TIME_RATE_SHOW, 0, MyTween::EaseLiner, 0, 0).Then(enter(State::START_ROT)); break;
    case State::START_ROT: spin(TIME_RATE_START_ROT, 360, MyTween::EaseExpoIn, 0, 1).Then(enter(State::ROT)); break;
    case State::ROT: spin(TIME_RATE_ROT, 360 * FAST_TURNS, MyTween::EaseLiner, 1, 1).Then(enter(State::END_ROT)); break;
    case State::END_ROT:
        // One slowing turn and then the face: 360 for black, 360 + 180 = 540 for white. SkipAnime
        // then sets the plain rest angle and raises the end flag.
        spin(TIME_RATE_END_ROT, 360 + RestAngle(), MyTween::EaseExpoOut, 1, 0)
            .Then(Bind(this, &GameRotColorObject::SkipAnime));
        break;
    case State::HIDE:
        MyTween::Restart(this, FADE_TIME).FadeOut();
        // Deactivating runs OnDeactivate, which returns the state to NONE and frees the disc for
        // another spin.
        RunAfter(HIDE_TIME, [this] { SetActive(false); });
        break;
    }
}

void GameRotColorObject::SetSheen(float speed) {
    Material& material = disc->OwnMaterial();
    // `speed` runs from 0 at rest to 1 at full spin; at 0.5 the metallic value is 0.35 and the
    // smoothness 0.625.
    material.SetFloat(MAT_PARAM_METALLIC, glm::mix(MAT_PARAM_METALLIC_VAL, MAT_PARAM_METALLIC_MOVE_VAL, speed));
    material.SetFloat(MAT_PARAM_SMOOTHNESS, glm::mix(MAT_PARAM_SMOOTHNESS_VAL, MAT_PARAM_SMOOTHNESS_MOVE_VAL, speed));
}

float GameRotColorObject::RestAngle() const {
    // Show lets only BLACK and WHITE through, so 0 stands for black here.
    return endColor == GridState::WHITE ? 180 : 0;
}

}  // namespace luminar
