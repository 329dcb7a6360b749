#pragma once

#include "match/online/OnlinePlay.h"
#include "modes/ready/GameReadyOnlineViewer.h"

namespace luminar {

/// READY and READY_OK of an online room: what the waiting dialog says, and its button.
class OnlineReady final : public OnlinePart {
public:
    using OnlinePart::OnlinePart;

    void StartReady();
    void OnClickReady();
    /// A player who is alone starts a game against the computer.
    void StartReadyOk();

    /// Gives the waiting dialog its state and its message.
    void Say(GameReadyOnlineViewer::State state, std::string_view message);
};

}  // namespace luminar
