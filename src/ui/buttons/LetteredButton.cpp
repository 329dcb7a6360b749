/*
 * Fills in a button whose sprites the derived class's Init has built.
 */
#include "ui/buttons/LetteredButton.h"

namespace luminar {

void LetteredButton::Init(TextIndex text, SeType sound, Vec3 pos, Action onClick) {
    Init();
    SetText(text);
    SetSeType(sound);
    SetPosition(pos);
    SetClickAction(std::move(onClick));
}

void LetteredButton::SetText(std::string_view text, int size, float x, float y) {
    CommonNGUIButtonBase::SetText(text, size, x, y);
    labelText->SetParam({.width = spBg->width(), .height = spBg->height()});
    // The base puts a new label just above the background, so the whole chain is renumbered to
    // lift it over the added sprites.
    SetDepth(spBg->GetDepth());
}

}  // namespace luminar
