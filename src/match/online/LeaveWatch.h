#pragma once

#include "match/online/OnlinePlay.h"

namespace luminar {

/// Looks after the seat of a battle player who has dropped out, and lets him come back.
class LeaveWatch final : public OnlinePart {
public:
    using OnlinePart::OnlinePart;
};

}  // namespace luminar
