#pragma once

#include "ui/screen/InfoPanel.h"

namespace luminar {

/// The panel above the options that says how they are used.
class OptionInfoViewer final : public View<OptionInfoViewer, InfoPanel> {
public:
    void Init();
};

}  // namespace luminar
