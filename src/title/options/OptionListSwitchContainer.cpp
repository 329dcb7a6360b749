/*
 * Adds an on/off switch to the common row.
 */
#include "title/options/OptionListSwitchContainer.h"

#include "ui/buttons/CommonNGUIButtonSwitch.h"

namespace luminar {

void OptionListSwitchContainer::Init(const OptionCaption& caption, bool onFlg, Callback<bool> onClickSwitch) {
    OptionListBaseContainer::Init(caption);
    CommonNGUIButtonSwitch& buttonSwitch = AddButton(CommonNGUIButtonSwitch::Create(this).At(CONTROL_POS));
    buttonSwitch.SetOn(onFlg);
    // The start value is set before the action is attached. The action passes on the switch's flag
    // as it stands when it runs, not the value given to Init.
    buttonSwitch.SetClickAction([&buttonSwitch, onClickSwitch] { onClickSwitch(buttonSwitch.flgOn()); });
}

}  // namespace luminar
