#pragma once

#include <cstdint>
#include <string>

namespace luminar::server {

/// How the others are shown a user, from what the game server has for him, whatever his client says.
struct Identity {
    /// His name, or while that is rejected, the name that the others are shown in its place.
    std::string name;
    /// The decision on his name, which tells the game whom to show it to.
    std::int32_t nameState = 0;
    /// His device's model, or while his name is rejected, that same name in its place.
    std::string device;

    bool operator==(const Identity&) const = default;
};

}  // namespace luminar::server
