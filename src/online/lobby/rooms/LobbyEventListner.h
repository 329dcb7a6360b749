#pragma once

#include "realtime_wire/Rooms.h"

namespace luminar {

/// Hears which room the player has picked from the list. It must outlive the list.
class LobbyEventListner {
public:
    virtual void OnJoinRoom(const RoomInfo& room) = 0;

protected:
    ~LobbyEventListner() = default;
};

}  // namespace luminar
