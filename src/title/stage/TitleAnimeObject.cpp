/*
 * Runs the logo's entrance as one animator state that poses the logo by time and fires events on
 * the way. Activation raises `playing` and hides the parts, the first two events bring them back,
 * and the last one lowers `playing`.
 */
#include "title/stage/TitleAnimeObject.h"

#include "platform/scene/Animator.h"
#include "platform/scene/Node.h"
#include "title/stage/TitleLogo.h"

namespace luminar {

namespace {

constexpr char ANIME_ENTRANCE[] = "title_logo_entrance";

}  // namespace

TitleAnimeObject::TitleAnimeObject(TitleLogo& logo) : logo(logo) {}

void TitleAnimeObject::OnWake() {
    Animator& animator = node().Add<Animator>();
    animator.AddState(ANIME_ENTRANCE,
                      {.length = TitleLogo::ENTRANCE_TIME,
                       .pose = Bind(logo.get(), &TitleLogo::Pose),
                       .events = {{TitleLogo::LOGO_TIME, Bind(this, &TitleAnimeObject::OnLogoActive)},
                                  {TitleLogo::BUTTON_TIME, Bind(this, &TitleAnimeObject::OnButtonActive)},
                                  {TitleLogo::ENTRANCE_TIME, Bind(this, &TitleAnimeObject::OnAnimeEnd)}}});
    animator.SetEntryState(ANIME_ENTRANCE);
}

void TitleAnimeObject::OnAnimeStart() {
    playing = true;
    // Hidden here because the parts would otherwise be visible before their cue.
    logo->objLogo->SetActive(false);
    SetButtonActive(false);
}

void TitleAnimeObject::OnLogoActive() {
    logo->objLogo->SetActive(true);
}

void TitleAnimeObject::OnButtonActive() {
    SetButtonActive(true);
}

void TitleAnimeObject::SetButtonActive(bool active) {
    for (const Ref<Node>& part : {logo->objButton, logo->objButtonBg, logo->objHalo}) part->SetActive(active);
}

}  // namespace luminar
