#pragma once

#include "ui/screen/InfoPanel.h"

namespace luminar {

/// The plate above the list of opponents. After a ranked game it also tells the points won.
class RequestInfoViewer final : public View<RequestInfoViewer, InfoPanel> {
public:
    void Init(std::optional<int> rankingPoints);
};

}  // namespace luminar
