/*
 * Sets up a small base, a glow at double scale and an icon sprite that SetIconAddSp fills later.
 */
#include "ui/buttons/CommonNGUIButtonSide.h"

namespace luminar {

void CommonNGUIButtonSide::Init() {
    CommonNGUIButtonBase::Init();
    SetBgImage("side_button_s_base");
    SetEffectImage("side_button_s_base_add");
    spEffect->At({0, 2, 0}).Scaled(2);
    spIconAdd = AddSprite({.atlas = "ButtonAdd", .pos = {0, 4, 0}});
    SetDepth(0);
}

}  // namespace luminar
