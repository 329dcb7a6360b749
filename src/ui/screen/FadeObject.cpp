#include "ui/screen/FadeObject.h"

#include "platform/input/HitBox.h"
#include "platform/widgets/Canvas.h"

namespace luminar {

namespace {

/// From this alpha on, the veil blocks touches.
constexpr float HIT_ENABLE_LINE = 0.01f;

}  // namespace

FadeObject& FadeObject::CreateObject(NodeOf parent, bool active) {
    CommonNGUISprite& veil = CommonNGUISprite::CreateObject(parent, active);
    veil.node().name = "FadeObject";
    FadeObject& dimmer = veil.node().Add<FadeObject>();
    dimmer.spFade = veil;
    return dimmer;
}

void FadeObject::Init(std::string_view atlasName) {
    spFade->Init(atlasName, "fade");
    spFade->SetSpriteType(SpriteType::SLICED);
    spFade->SetImageSize(Canvas::Width(), Canvas::Height());
    spFade->SetColor(Color::CLEAR);
    hitBox = MakeTouchable(spFade->size());
    SetDepth(-100);
}

void FadeObject::Fade(float alpha, float duration) {
    SetActive(true);
    state = alpha >= HIT_ENABLE_LINE ? State::FADE_ON : State::FADE_OFF;
    spFade->Fade(alpha, duration);
    Step();
}

void FadeObject::SetStateHitOnly(float duration) {
    state = State::HIT_ONLY;
    spFade->Fade(0, duration);
    Step();
}

void FadeObject::Step() {
    // A fade towards the veil blocks from its first frame, while its alpha is still under the line.
    if (hitBox) hitBox->SetEnabled(!isFadeOff() || spFade->GetAlpha() >= HIT_ENABLE_LINE);
}

}  // namespace luminar
