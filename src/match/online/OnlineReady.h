#pragma once

#include "match/online/OnlinePlay.h"

namespace luminar {

/// READY and READY_OK of an online room: what the waiting dialog says, and its button.
class OnlineReady final : public OnlinePart {
public:
    using OnlinePart::OnlinePart;

    void StartReady();
    void OnClickReady();
    /// A player who is alone starts a game against the computer.
    void StartReadyOk();
};

}  // namespace luminar
