#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

namespace luminar::server {

/// What the kernel makes of what a TCP socket has written.
struct SendQueue {
    std::size_t held = 0;     ///< Written and not yet acknowledged by the peer: what the kernel still keeps for him.
    std::uint64_t taken = 0;  ///< Acknowledged by the peer since the connection began.
};

/// Nothing once the socket is closed.
std::optional<SendQueue> SendQueueOf(int socket);

}  // namespace luminar::server
