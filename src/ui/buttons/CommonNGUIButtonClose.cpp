/*
 * Lays a cross over a base picture, with the glow at the same offset as the cross, and swaps the
 * default sound for the cancel sound.
 */
#include "ui/buttons/CommonNGUIButtonClose.h"

namespace luminar {

namespace {

constexpr Vec3 SP_BUTTON_POS{0, 4, 0};
constexpr Vec2 SP_EFFECT_SIZE{108, 108};

}  // namespace

void CommonNGUIButtonClose::Init() {
    CommonNGUIButtonBase::Init();
    SetBgImage("close_button_base");
    SetEffectImage("square_button_add");
    spEffect->At(SP_BUTTON_POS).SetImageSize(SP_EFFECT_SIZE);
    AddSprite({.atlas = "Button", .name = "close_button", .pos = SP_BUTTON_POS});
    SetSeType(SeType::CANCEL);
    SetDepth(0);
}

}  // namespace luminar
