#pragma once

#include "online/lobby/rooms/LobbyRoomContainer.h"

namespace luminar {

/// The first row of the lobby's list: the button that opens a room.
class LobbyRoomCreateContainer final : public View<LobbyRoomCreateContainer, BaseScrollContainer> {
public:
    int height() const override { return LobbyRoomContainer::HEIGHT; }
    void Init(Action onCreate);
};

}  // namespace luminar
