#pragma once

#include "platform/scene/Routine.h"

namespace luminar {

class ConnectJsonObject;

/// Finds out whether the room just joined holds somebody whom the player blocks, or who blocks him.
struct BlockCheck {
    /// When the server cannot be asked, only the player's own list counts.
    Routine CheckBlockRoom(Ref<ConnectJsonObject> connect);

    bool flgBlockRoom = false;
};

}  // namespace luminar
