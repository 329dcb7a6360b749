#pragma once

#include "match/online/OnlinePlay.h"

namespace luminar {

/// From the room's door to the first turn of an online game.
class OnlineStart final : public OnlinePart {
public:
    using OnlinePart::OnlinePart;

    Routine StartSetRoomOnline();
    void StartCheckState();
    /// CONNECT_GAME_START: tells the server, and enters SET_DATA.
    Routine StartConnectGameStart();
    void StartSetData();
    Routine StartViewColorOnline();

    /// Publishes the controller's state to the room.
    void SendPlayerCustomProperties();
    /// Seats the player and the computer for an interrupted game that is finished without the room.
    void SetInitOnlineBreakData();
};

}  // namespace luminar
