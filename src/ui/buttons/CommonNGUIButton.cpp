/*
 * Builds the button from layered sprites and sizes them all from one width and height, which are
 * those of the frame. The sprites must exist before the first `SetSize`, so `Init` sets size and
 * depth at its end.
 */
#include "ui/buttons/CommonNGUIButton.h"

namespace luminar {

namespace {

/// How much smaller than the frame the background is, and how much larger the glow.
constexpr int ADJUST_SIZE = 20;
constexpr int GLOW_MARGIN = 40;

}  // namespace

void CommonNGUIButton::Init() {
    CommonNGUIButtonBase::Init();
    spBg->SetImage("common_button_base");
    spBg->SetSpriteType(SpriteType::SLICED);
    spEffect->SetImage("square_button_add");
    spEffect->SetSpriteType(SpriteType::SLICED);
    spEffect->SetY(4);
    spDecoLeft = AddSprite({.atlas = "ButtonMulti", .name = "common_button_deco_L_multiply"});
    spDecoRight = AddSprite({.atlas = "ButtonMulti", .name = "common_button_deco_R_multiply"});
    spText = AddSprite({.atlas = "Button"});
    spFrame = AddSprite({.atlas = "Button", .name = "common_button_frame", .type = SpriteType::SLICED});
    SetSize(DEFAULT_WIDTH, DEFAULT_HEIGHT);
    SetDepth(0);
}

// At the default 200 by 80 the background is 180 by 60, the glow 240 by 120, and the ornaments sit
// at (-60, 4) and (52, 0).
void CommonNGUIButton::SetSize(int width, int height) {
    spBg->SetImageSize(width - ADJUST_SIZE, height - ADJUST_SIZE);
    spFrame->SetImageSize(width, height);
    spEffect->SetImageSize(width + GLOW_MARGIN, height + GLOW_MARGIN);
    spDecoLeft->SetPosition({-width / 2 + 40, height / 2 - 36, 0});
    spDecoRight->SetPosition({width / 2 - 48, 40 - height / 2, 0});
    SetColliderSize();
}

void CommonNGUIButton::SetGray(bool grayFlg) {
    LetteredButton::SetGray(grayFlg);
    // The ornaments multiply: grey would darken the button twice over.
    spDecoLeft->SetColor(Color::WHITE);
    spDecoRight->SetColor(Color::WHITE);
}

// Adds back what `SetSize` took off the background, so the touch area is the whole frame: 180 + 20
// gives 200 again.
void CommonNGUIButton::SetColliderSize() {
    SetColliderSize(spBg->width() + ADJUST_SIZE, spBg->height() + ADJUST_SIZE);
}

}  // namespace luminar
