#pragma once

#include "online/rules/SettingBaseContainer.h"

namespace luminar {

/// A setting with an ON and an OFF button. The chosen one is in colour, and only the other answers a tap.
class SettingContainerOnOffButton final : public View<SettingContainerOnOffButton, SettingBaseContainer> {
public:
    /// Without both actions the row only shows its value.
    static SettingContainerOnOffButton& CreateOnOffButton(CommonNGUIDialog& dialog, Caption caption, Action onOn,
                                                          Action onOff);

    /// 0 is on.
    void SetValue(int value) override { SetOnOffActive(value == 0); }
    void SetOnOffActive(bool onFlg);

private:
    CommonNGUIButton& AddChoice(std::string_view suffix, TextIndex text, Vec3 pos);
    void OnClickOn();
    void OnClickOff();

    Ref<CommonNGUIButton> buttonOn;
    Ref<CommonNGUIButton> buttonOff;
    Action onActionOn;
    Action onActionOff;
};

}  // namespace luminar
