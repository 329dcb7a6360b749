#pragma once

#include "ui/buttons/CommonNGUIButtonBase.h"

namespace luminar {

/// A small button with a glowing icon, at the side of a screen.
class CommonNGUIButtonSide final : public View<CommonNGUIButtonSide, CommonNGUIButtonBase> {
public:
    void Init() override;
    /// A picture of the atlas "ButtonAdd".
    void SetIconAddSp(std::string_view spName) { spIconAdd->SetImage(spName); }

private:
    Ref<CommonNGUISprite> spIconAdd;
};

}  // namespace luminar
