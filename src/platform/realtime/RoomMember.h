#pragma once

#include <memory>
#include <string>

#include "realtime_wire/Properties.h"

namespace luminar {

/// One member of the room, as this device knows him.
struct RoomMember {
    /// Rises with each entry into the room, from 1. The local member has 0 while he is in no room.
    int actorNumber = 0;
    /// Vouched for by the service.
    std::string userId;
    bool isLocal = false;
    /// One live table: whoever keeps the pointer sees every change, and can still read it after the member has left.
    /// Writing to it reaches no other device.
    std::shared_ptr<PropertyTable> properties = std::make_shared<PropertyTable>();
};

}  // namespace luminar
