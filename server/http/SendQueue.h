#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

namespace luminar::server {

/// What the kernel makes of what a TCP socket has written, and has heard.
struct SendQueue {
    std::size_t held = 0;     ///< Written and not yet acknowledged by the peer: what the kernel still keeps for him.
    std::uint64_t taken = 0;  ///< Acknowledged by the peer since the connection began.
    std::uint64_t heard = 0;  ///< Received from the peer since the connection began.
};

/// Nothing once the socket is closed, or from a kernel too old to count what passed each way.
std::optional<SendQueue> SendQueueOf(int socket);

}  // namespace luminar::server
