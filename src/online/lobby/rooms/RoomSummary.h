#pragma once

#include <string>

#include "realtime_wire/Rooms.h"

namespace luminar {

/// What the lobby says about a listed room. Another player wrote its properties, so whatever is missing or unreadable
/// has a harmless default.
struct RoomSummary {
    static RoomSummary Of(const RoomInfo& room);

    std::string ownerId;
    bool ownerIsFriend = false;
    /// The owner's name where the moderators allow it, else his device's.
    std::string ownerName;
    std::string players;
    /// The time limit and the owner's winning streak, a line each.
    std::string details;
    /// Empty without a streak.
    std::string medalSprite;
    /// The highest stands first: the player's own rules count most, then the streak, then friendship.
    int sortKey = 0;
};

}  // namespace luminar
