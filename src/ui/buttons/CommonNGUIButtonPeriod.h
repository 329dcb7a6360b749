#pragma once

#include <string>

#include "ui/buttons/CommonNGUIButtonBase.h"

namespace luminar {

/// One of a row of periods to choose from. The chosen one is lit, and takes no clicks.
class CommonNGUIButtonPeriod final : public View<CommonNGUIButtonPeriod, CommonNGUIButtonBase> {
public:
    void Init(std::string_view activeName, std::string_view noneactiveName);
    /// Putting the light out does not unlock the button.
    void SetImageActive(bool isActive);
    void SetClickActionEnable(bool enabled) override;
    void SetTextSpPos(Vec3 pos) { spText->SetPosition(pos); }

    bool activeFlg() const { return lit; }

private:
    Ref<CommonNGUISprite> spText;
    std::string activeTextSpName;
    std::string noneactiveTextSpName;
    bool lit = false;
};

}  // namespace luminar
