/*
 * Reads a TCP socket's counters from the kernel in two calls, so the figures may be moments apart.
 */
#include "server/http/SendQueue.h"

#include <linux/sockios.h>
#include <linux/tcp.h>
#include <netinet/in.h>
#include <sys/ioctl.h>
#include <sys/socket.h>

#include <cstddef>

namespace luminar::server {

std::optional<SendQueue> SendQueueOf(int socket) {
    int held = 0;
    tcp_info info{};
    socklen_t size = sizeof info;
    // The kernel sets `size` to what it filled in; ending short of this field means that it does
    // not report the count.
    constexpr socklen_t COUNTED = offsetof(tcp_info, tcpi_bytes_received) + sizeof info.tcpi_bytes_received;
    if (ioctl(socket, SIOCOUTQ, &held) != 0 || getsockopt(socket, IPPROTO_TCP, TCP_INFO, &info, &size) != 0 ||
        size < COUNTED) {
        return std::nullopt;
    }
    return SendQueue{
        .held = static_cast<std::size_t>(held), .taken = info.tcpi_bytes_acked, .heard = info.tcpi_bytes_received};
}

}  // namespace luminar::server
