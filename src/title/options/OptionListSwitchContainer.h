#pragma once

#include "title/options/OptionListBaseContainer.h"

namespace luminar {

/// An option that is on or off.
class OptionListSwitchContainer final : public View<OptionListSwitchContainer, OptionListBaseContainer> {
public:
    void Init(const OptionCaption& caption, bool onFlg, Callback<bool> onClickSwitch);
};

}  // namespace luminar
