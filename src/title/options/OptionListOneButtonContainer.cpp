/*
 * Adds a single button to the common row, with the caller's action and text, scaled to fit the
 * control's place.
 */
#include "title/options/OptionListOneButtonContainer.h"

namespace luminar {

void OptionListOneButtonContainer::Init(const OptionCaption& caption, Action onClick, TextIndex text) {
    OptionListBaseContainer::Init(caption);
    AddButton(text, SeType::SELECT_2, CONTROL_POS, std::move(onClick)).SetScale(CONTROL_SCALE);
}

}  // namespace luminar
