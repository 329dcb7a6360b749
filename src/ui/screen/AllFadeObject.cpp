/*
 * Holds one sprite larger than the canvas on a panel of its own, and changes its alpha to hide or
 * reveal the screen. `Cover` makes it opaque at once, while the two fades return a routine that
 * lasts as long as the tween.
 */
#include "ui/screen/AllFadeObject.h"

#include "core/Constants.h"
#include "platform/Singleton.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Panel.h"

namespace luminar {

namespace {

constexpr int MARGIN = 10;

}  // namespace

AllFadeObject& AllFadeObject::instance() {
    return LazyComponent<AllFadeObject>("AllFadeObject");
}

void AllFadeObject::OnWake() {
    node().Add<Panel>(PANEL_DEPTH);
    spFade = CommonNGUISprite::Create(this, {.name = "fade",
                                             .type = SpriteType::SLICED,
                                             .width = Canvas::Width() + MARGIN,
                                             .height = Canvas::Height() + MARGIN,
                                             .color = Constants::COLOR_TRANSITION_FADE,
                                             .alpha = 0,
                                             .depth = Constants::DEFAULT_TRANSITION_FADE_DEPTH});
}

void AllFadeObject::Cover() {
    spFade->SetColor(Constants::COLOR_TRANSITION_FADE.WithAlpha(1));
}

// Not a coroutine itself, so the colour is set at the call. The present alpha is kept, and a
// half-covered screen goes on from where it stands.
Routine AllFadeObject::FadeToCovered() {
    // A cover left white by start-up or clear by a screen would fade in white, then jump to black in the transition.
    spFade->SetColor(Constants::COLOR_TRANSITION_FADE.WithAlpha(spFade->GetAlpha()));
    return FadeTo(1);
}

Routine AllFadeObject::FadeToClear() {
    return FadeTo(0);
}

Routine AllFadeObject::FadeTo(float alpha) {
    const MyTween& fade = spFade->Fade(alpha, Constants::DEFAULT_TRANSITION_FADE_TIME);
    // Waits on the tween itself, so no second clock has to agree with the fade time.
    co_await Until([&] { return !fade.IsRunning(); });
}

}  // namespace luminar
