/*
 * Moves the camera along one path between two viewpoints, with four animator states that differ
 * only in where on the path they begin and end. The public routines start a state through `Play`
 * and then wait for the length of a flight.
 */
#include "title/stage/TitleCameraAnimetor.h"

#include "platform/scene/Animator.h"
#include "platform/scene/Node.h"

namespace luminar {

namespace {

constexpr char ANIME_LOGO_WAIT[] = "title_camera_anim_logo_wait";
constexpr char ANIME_LOGO_2_SELECT[] = "title_camera_anim_logo2select";
constexpr char ANIME_SELECT_WAIT[] = "title_camera_anim_select_wait";
constexpr char ANIME_SELECT_2_LOGO[] = "title_camera_anim_select2logo";

constexpr float FLIGHT_TIME = 0.5f;

/// From the logo (0) to the menu (1). It dips to pass between the logo and the start button, and ends where the open
/// board lies right behind its tiles.
const Curve POSITION{{0, TitleCameraAnimetor::LOGO_POSITION}, {0.55f, {0, 5.3f, -22.6f}}, {1, {0, 6.2f, -19.4f}}};
// Shares its keys with `POSITION`, so that tilt and place stay in step: the dip at 0.55 has an
// angle of 2.
const Curve ANGLES{{0, TitleCameraAnimetor::LOGO_ANGLES}, {0.55f, {2, 0, 0}}, {1, {5, 0, 0}}};

Clip Flight(Node& camera, float from, float to) {
    return {.length = FLIGHT_TIME, .pose = [&camera, from, to](float time) {
                // The way back uses the same path in reverse: 0.1 seconds into it, the share is
                // 0.8. With equal ends the share never changes, and the camera holds still.
                const float way = glm::mix(from, to, time / FLIGHT_TIME);
                camera.SetPosition(POSITION.At(way));
                camera.SetEulerAngles(ANGLES.At(way));
            }};
}

}  // namespace

void TitleCameraAnimetor::OnWake() {
    Animator& animator = node().Add<Animator>();
    animator.AddState(ANIME_LOGO_WAIT, Flight(node(), 0, 0));
    animator.AddState(ANIME_LOGO_2_SELECT, Flight(node(), 0, 1));
    animator.AddState(ANIME_SELECT_WAIT, Flight(node(), 1, 1));
    animator.AddState(ANIME_SELECT_2_LOGO, Flight(node(), 1, 0));
    animator.Play(ANIME_LOGO_WAIT);
}

Routine TitleCameraAnimetor::StartAnimeLogo2Select() {
    return Play(ANIME_LOGO_2_SELECT);
}

Routine TitleCameraAnimetor::StartAnimeSelectWait() {
    return Play(ANIME_SELECT_WAIT);
}

Routine TitleCameraAnimetor::StartAnimeSelect2Logo() {
    return Play(ANIME_SELECT_2_LOGO);
}

Routine TitleCameraAnimetor::Play(std::string_view state) {
    node().Get<Animator>()->Play(state);
    // A wait of its own, not a signal from the animator, so the waiting states also take half a
    // second to return.
    co_await Seconds(FLIGHT_TIME);
}

}  // namespace luminar
