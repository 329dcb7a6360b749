#pragma once

#include "match/online/OnlinePlay.h"

namespace luminar {

/// After an online game: who stays, how the others leave, and the rematch.
class OnlineEnd final : public OnlinePart {
public:
    using OnlinePart::OnlinePart;

    Routine StartEndOnlineGame();
    Routine StartLeaveRoom();
    Routine ConnectRematchTornament();
    /// Back into the room that the player has just lost in.
    Routine ConnectRematchPhotonRoom();
};

}  // namespace luminar
