#pragma once

#include "ui/buttons/CommonNGUIButtonBase.h"

namespace luminar {

/// The cross in the corner of a dialog.
class CommonNGUIButtonClose final : public View<CommonNGUIButtonClose, CommonNGUIButtonBase> {
public:
    /// From the button to the top-right corner of its window.
    static constexpr Vec3 OFFSET_POS{54, 58, 0};

    void Init() override;
};

}  // namespace luminar
