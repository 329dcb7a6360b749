#include "ui/widgets/LoadAnimeObject.h"

#include "platform/widgets/Canvas.h"

namespace luminar {

void LoadAnimeObject::Spin(NodeOf target) {
    target->SetEulerAngles({0, 0, 0});
    // A degree short, so that the last frame of a turn and the first of the next differ.
    MyTween::Add(target, 1, 0, MyTween::Loop::LOOP).Rotate(-359, MyTween::EaseLiner);
}

void LoadAnimeObject::Init() {
    spRing = CommonNGUISprite::Create(this, {.name = "loading"});
}

void LoadAnimeObject::Show() {
    MyTween::Clear(node());
    SetActive(true);
    spRing->SetAlpha(1);
    Spin(spRing);
}

void LoadAnimeObject::Hide() {
    MyTween::Clear(node());
    MyTween::Clear(spRing);
    spRing->SetAlpha(0);
    SetActive(false);
}

Vec3 LoadAnimeObject::CornerPosition() const {
    return {Canvas::Width() / 2 - Width() / 2, Height() / 2 - Canvas::Height() / 2, 0};
}

void LoadAnimeObject::SetAlpha(float alpha) {
    MyTween::Clear(node());
    spRing->SetAlpha(alpha);
}

void LoadAnimeObject::Fade(float alpha, float time) {
    // The ring's own tween turns it, so the fade runs on the node above.
    MyTween::Restart(node(), time)
        .TweenWith(spRing->GetAlpha(), alpha, Bind(spRing.get(), &CommonNGUISprite::SetAlpha));
}

}  // namespace luminar
