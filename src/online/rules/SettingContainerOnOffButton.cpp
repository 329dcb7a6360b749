/*
 * Shows a setting as two buttons and swaps their roles through SetOnOffActive. A tap on the button
 * not chosen runs its action and then redraws the pair. A value set from outside only redraws it.
 */
#include "online/rules/SettingContainerOnOffButton.h"

namespace luminar {
namespace {

constexpr char PRE_FIX[] = "onoffbutton_";
constexpr Vec3 BUTTON_ON_POS{115, 0, 0};
constexpr Vec3 BUTTON_OFF_POS{225, 0, 0};
constexpr int BUTTON_WIDTH = 150;

}  // namespace

SettingContainerOnOffButton& SettingContainerOnOffButton::CreateOnOffButton(CommonNGUIDialog& dialog, Caption caption,
                                                                            Action onOn, Action onOff) {
    SettingContainerOnOffButton& row = CreateObject(dialog);
    row.InitBase(dialog, PRE_FIX, std::move(caption));
    row.onActionOn = std::move(onOn);
    row.onActionOff = std::move(onOff);
    row.buttonOn = row.AddChoice("_on", TextIndex::ON, BUTTON_ON_POS);
    row.buttonOff = row.AddChoice("_off", TextIndex::OFF, BUTTON_OFF_POS);
    // Starts as on without running the action. Both buttons must exist by now.
    row.SetOnOffActive(true);
    return row;
}

CommonNGUIButton& SettingContainerOnOffButton::AddChoice(std::string_view suffix, TextIndex text, Vec3 pos) {
    CommonNGUIButton& button = AddButton(suffix, text, pos, {});
    button.SetSize(BUTTON_WIDTH, CommonNGUIButton::DEFAULT_HEIGHT);
    return button;
}

// The chosen button loses its click action, so tapping it again does nothing. The other is greyed
// to show that it is not chosen, yet it still takes taps.
void SettingContainerOnOffButton::SetOnOffActive(bool onFlg) {
    (onFlg ? buttonOn : buttonOff)->SetGray(false);
    (onFlg ? buttonOn : buttonOff)->SetClickAction({});

    CommonNGUIButton& other = onFlg ? buttonOff : buttonOn;
    other.SetGray(true);
    // Unless both actions are there, the other button gets none either, as the player could
    // otherwise switch one way and not back.
    if (onActionOn && onActionOff) {
        other.SetClickAction(
            Bind(this, onFlg ? &SettingContainerOnOffButton::OnClickOff : &SettingContainerOnOffButton::OnClickOn));
    }
}

void SettingContainerOnOffButton::OnClickOn() {
    if (!onActionOn) return;
    // The action runs before the buttons change, so during it they still show the old choice.
    onActionOn();
    SetOnOffActive(true);
}

void SettingContainerOnOffButton::OnClickOff() {
    if (!onActionOff) return;
    onActionOff();
    SetOnOffActive(false);
}

}  // namespace luminar
