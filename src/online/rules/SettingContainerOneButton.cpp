/*
 * Builds a settings row whose one control is a button: the base takes the caption and the prefix,
 * then the button gets its text, its place and the caller's action.
 */
#include "online/rules/SettingContainerOneButton.h"

namespace luminar {
namespace {

constexpr char PRE_FIX[] = "onebutton_";
constexpr Vec3 BUTTON_POS{170, 0, 0};

}  // namespace

SettingContainerOneButton& SettingContainerOneButton::CreateOneButton(CommonNGUIDialog& dialog, Caption caption,
                                                                      TextIndex buttonTextIndex, Action onAction) {
    SettingContainerOneButton& row = CreateObject(dialog);
    row.InitBase(dialog, PRE_FIX, std::move(caption));
    row.AddButton("_one", buttonTextIndex, BUTTON_POS, std::move(onAction));
    return row;
}

}  // namespace luminar
