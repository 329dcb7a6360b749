#pragma once

#include "match/online/OnlinePlay.h"

namespace luminar {

/// Keeps the members' icons in step with the room, and says in the lobby who is in it.
class RoomMembers final : public OnlinePart {
public:
    using OnlinePart::OnlinePart;

    void InitOnlineRoomCustomProperties();
};

}  // namespace luminar
