#pragma once

#include "match/online/OnlinePlay.h"

namespace luminar {

/// The moves, resignations and progress data that pass between the members during a game.
class OnlineTurns final : public OnlinePart {
public:
    using OnlinePart::OnlinePart;
};

}  // namespace luminar
