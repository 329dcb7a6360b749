#pragma once

#include "ui/screen/InfoPanel.h"

namespace luminar {

/// The plate above the history that says how many games are kept.
class HistoryInfoViewer final : public View<HistoryInfoViewer, InfoPanel> {
public:
    void Init();
};

}  // namespace luminar
