#include "ui/widgets/LoadAnimeObject.h"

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
    SetActive(true);
    spRing->SetAlpha(1);
    Spin(spRing);
}

void LoadAnimeObject::Hide() {
    MyTween::Clear(spRing);
    spRing->SetAlpha(0);
    SetActive(false);
}

}  // namespace luminar
