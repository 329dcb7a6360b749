#pragma once

#include "ui/widgets/MessagePlate.h"

namespace luminar {

/// The plate above the list of opponents. After a ranked game it also tells the points won.
class RequestInfoViewer final : public View<RequestInfoViewer, MessagePlate> {
public:
    void Init(std::optional<int> rankingPoints);
};

}  // namespace luminar
