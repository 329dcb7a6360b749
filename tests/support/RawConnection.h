#pragma once

#include <arpa/inet.h>
#include <errno.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace luminar {

/// A bare TCP connection to a port on loopback, for saying what no well-behaved client would. It comes from `from`,
/// any address of 127.0.0.0/8, so that one machine can stand for many senders. A `receiveBuffer` other than 0 keeps
/// what its kernel takes in for it near that many bytes, as a phone's would be, rather than the megabytes of loopback.
class RawConnection final {
public:
    explicit RawConnection(std::uint16_t port, std::string_view opening = "", in_addr_t from = INADDR_LOOPBACK,
                           int receiveBuffer = 0) {
        const timeval patience{.tv_sec = 20};
        setsockopt(descriptor, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        if (receiveBuffer) setsockopt(descriptor, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
        const sockaddr_in source{AF_INET, 0, {htonl(from)}};
        const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
        if (bind(descriptor, reinterpret_cast<const sockaddr*>(&source), sizeof source) != 0 ||
            connect(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
            throw std::runtime_error("cannot connect");
        }
        Send(opening);
    }
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;
    ~RawConnection() { close(descriptor); }

    void Send(std::string_view bytes) { send(descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL); }
    /// Sends what the connection takes at once; false once the other end has hung up.
    bool SendWithoutWaiting(std::string_view bytes) { return SendPart(bytes).has_value(); }
    /// Sends what the connection takes at once, and tells how much that was; nothing once the other end has hung up.
    std::optional<std::size_t> SendPart(std::string_view bytes) {
        const ssize_t sent = send(descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (sent >= 0) return sent;
        return errno == EAGAIN ? std::optional<std::size_t>(0) : std::nullopt;
    }
    /// Reads and forgets what has come; false once the other end has closed the connection.
    bool Skim() {
        char chunk[65536];
        ssize_t count = 0;
        while ((count = recv(descriptor, chunk, sizeof chunk, MSG_DONTWAIT)) > 0) {
        }
        return count != 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
    }
    /// Reads at most `most` bytes of what has come, without waiting; nothing once the other end has closed the
    /// connection.
    std::optional<std::string> ReadSome(std::size_t most) {
        std::string chunk(most, '\0');
        const ssize_t count = recv(descriptor, chunk.data(), most, MSG_DONTWAIT);
        if (count == 0 || (count < 0 && errno != EAGAIN && errno != EWOULDBLOCK)) return std::nullopt;
        chunk.resize(std::max<ssize_t>(count, 0));
        return chunk;
    }
    /// Says that nothing more will be sent; the answers can still be read.
    void Finish() { shutdown(descriptor, SHUT_WR); }

    /// Everything up to the end of the connection, or until `text` has come.
    std::string Read(std::string_view text = "") {
        return ReadUntil(
            [&](const std::string& received) { return !text.empty() && received.find(text) != received.npos; });
    }
    /// Everything up to the end of the connection, or until what has come is `enough`.
    template <class Enough>
    std::string ReadUntil(Enough enough) {
        std::string received;
        char chunk[4096];
        while (!enough(received)) {
            const ssize_t count = recv(descriptor, chunk, sizeof chunk, 0);
            if (count <= 0) break;
            received.append(chunk, count);
        }
        return received;
    }

private:
    int descriptor = socket(AF_INET, SOCK_STREAM, 0);
};

/// Whether `received` holds a whole HTTP answer, as its Content-Length frames it.
inline bool IsWholeAnswer(const std::string& received) {
    const std::size_t end = received.find("\r\n\r\n");
    if (end == received.npos) return false;
    const std::size_t field = received.find("Content-Length: ");
    if (field == received.npos || field > end) return true;
    return received.size() >= end + 4 + std::stoul(received.substr(field + 16));
}

/// One HTTP answer, read at no more than `bytesPerSecond` as a phone on a slow link would, or as fast as it comes with
/// 0; what came before the connection ended, if it ends first.
inline std::string ReadAnswer(RawConnection& connection, double bytesPerSecond = 0) {
    if (bytesPerSecond <= 0) return connection.ReadUntil(IsWholeAnswer);
    using Clock = std::chrono::steady_clock;
    constexpr auto STEP = std::chrono::milliseconds(10);
    std::string received;
    double allowance = 0;
    for (auto last = Clock::now(); !IsWholeAnswer(received);) {
        std::this_thread::sleep_for(STEP);
        const auto now = Clock::now();
        allowance = std::min(allowance + std::chrono::duration<double>(now - last).count() * bytesPerSecond,
                             bytesPerSecond / 10);
        last = now;
        if (allowance < 1) continue;
        const std::optional<std::string> chunk = connection.ReadSome(static_cast<std::size_t>(allowance));
        if (!chunk) break;
        allowance -= static_cast<double>(chunk->size());
        received += *chunk;
    }
    return received;
}

/// Of each socket on the port, what waits in the kernel's send queue, from /proc/net/tcp.
inline std::vector<std::size_t> KernelSendQueues(std::uint16_t port) {
    std::ifstream table("/proc/net/tcp");
    std::vector<std::size_t> queues;
    std::string line;
    std::getline(table, line);
    while (std::getline(table, line)) {
        unsigned localPort = 0, state = 0;
        unsigned long sending = 0;
        if (std::sscanf(line.c_str(), "%*d: %*x:%x %*x:%*x %x %lx", &localPort, &state, &sending) != 3) continue;
        constexpr unsigned LISTENING = 0x0a;
        if (localPort == port && state != LISTENING) queues.push_back(sending);
    }
    return queues;
}

/// The memory that TCP takes on this whole machine, from /proc/net/sockstat.
inline double KernelTcpBytes() {
    std::ifstream stat("/proc/net/sockstat");
    for (std::string word; stat >> word;) {
        if (word != "TCP:") continue;
        std::string line;
        std::getline(stat, line);
        const auto at = line.find(" mem ");
        return at == line.npos ? 0 : std::stod(line.substr(at + 5)) * static_cast<double>(sysconf(_SC_PAGESIZE));
    }
    return 0;
}

}  // namespace luminar
