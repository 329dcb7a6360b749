/*
 * Builds the bottom bar's button as a stack of sprites and sizes them from one nominal width and
 * height. Init adds the layers from back to front, and only then calls SetSize, which needs them
 * all, and SetDepth, which orders them.
 */
#include "ui/buttons/CommonNGUIButtonBottom.h"

namespace luminar {

void CommonNGUIButtonBottom::Init() {
    CommonNGUIButtonBase::Init();
    spBg->SetImage("bottom_button_base");
    spBg->SetSpriteType(SpriteType::SLICED);
    spBg->SetY(-4);
    spEffect->SetImage("square_button_add");
    spEffect->SetSpriteType(SpriteType::SLICED);
    spLight = AddSprite({.atlas = "Button", .name = "bottom_button_light", .type = SpriteType::SLICED});
    spBgAdd = AddSprite({.atlas = "ButtonAdd", .name = "bottom_button_tex_add"});
    spText = AddSprite({.atlas = "Button"});
    spFrame = AddSprite({.atlas = "Button", .name = "bottom_button_frame", .type = SpriteType::SLICED});
    spHightLight = AddSprite({.atlas = "Button", .name = "bottom_button_highlight", .type = SpriteType::SLICED});
    SetSize(DEFAULT_WIDTH, DEFAULT_HEIGHT);
    SetDepth(0);
}

void CommonNGUIButtonBottom::SetSize(int width, int height) {
    // The default 205 x 66 gives a background and touch area of 215 x 76, a texture of 201 x 62
    // and a glow of 253 x 114.
    spBg->SetImageSize(width + 10, height + 10);
    spBgAdd->SetImageSize(width - 4, height - 4);
    spBgAdd->CustomUVSize(width - 4, height - 4);
    ForEachPart([=](CommonNGUISprite& sp) { sp.SetImageSize(width, height); }, spLight, spFrame, spHightLight);
    spEffect->SetImageSize(width + 48, height + 48);
    SetColliderSize();
}

}  // namespace luminar
