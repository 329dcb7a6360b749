#pragma once

#include <arpa/inet.h>
#include <errno.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>
#include <string>
#include <string_view>

namespace luminar {

/// A bare TCP connection to a port on loopback, for saying what no well-behaved client would.
class RawConnection final {
public:
    explicit RawConnection(std::uint16_t port, std::string_view opening = "") {
        const timeval patience{.tv_sec = 20};
        setsockopt(descriptor, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
        if (connect(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
            throw std::runtime_error("cannot connect");
        }
        Send(opening);
    }
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;
    ~RawConnection() { close(descriptor); }

    void Send(std::string_view bytes) { send(descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL); }
    /// Sends what the connection takes at once; false once the other end has hung up.
    bool SendWithoutWaiting(std::string_view bytes) {
        return send(descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT) >= 0 || errno == EAGAIN;
    }
    /// Reads and forgets what has come.
    void Skim() {
        char chunk[65536];
        while (recv(descriptor, chunk, sizeof chunk, MSG_DONTWAIT) > 0) {
        }
    }
    /// Says that nothing more will be sent; the answers can still be read.
    void Finish() { shutdown(descriptor, SHUT_WR); }

    /// Everything up to the end of the connection, or until `text` has come.
    std::string Read(std::string_view text = "") {
        std::string received;
        char chunk[4096];
        while (text.empty() || received.find(text) == received.npos) {
            const ssize_t count = recv(descriptor, chunk, sizeof chunk, 0);
            if (count <= 0) break;
            received.append(chunk, count);
        }
        return received;
    }

private:
    int descriptor = socket(AF_INET, SOCK_STREAM, 0);
};

}  // namespace luminar
