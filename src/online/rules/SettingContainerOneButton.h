#pragma once

#include "online/rules/SettingBaseContainer.h"

namespace luminar {

/// A setting that is only a button.
class SettingContainerOneButton final : public View<SettingContainerOneButton, SettingBaseContainer> {
public:
    static SettingContainerOneButton& CreateOneButton(CommonNGUIDialog& dialog, Caption caption,
                                                      TextIndex buttonTextIndex, Action onAction);
};

}  // namespace luminar
