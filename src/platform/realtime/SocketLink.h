#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace luminar {

/// A thread that does the reading and writing of any number of links.
class NetworkThread;
std::shared_ptr<NetworkThread> StartNetworkThread();

/// One WebSocket connection, worked by a network thread and read by polling. It answers pings by itself, so a long
/// frame does not look like a dead player, and it notices a silent service within seconds.
class SocketLink final {
public:
    struct Target {
        std::string url;     ///< "https://…", or "http://…" on loopback.
        std::string caFile;  ///< Empty trusts the system's authorities.
        std::vector<std::pair<std::string, std::string>> headers;
    };

    struct Event {
        /// Anything but a message is the link's last event.
        enum class Kind { MESSAGE, UNREACHABLE, UNAUTHORISED, CLOSED };

        Kind kind;
        std::string message;
    };

    /// Starts connecting at once.
    SocketLink(std::shared_ptr<NetworkThread> thread, Target target);
    ~SocketLink();

    /// Only once a message has arrived, which shows that the link is open.
    void Send(std::string message);
    /// Closes after what has been sent.
    void Close();

    bool HasEvent() const;
    std::optional<Event> NextEvent();

private:
    class Session;

    std::shared_ptr<NetworkThread> thread;
    std::shared_ptr<Session> session;
};

}  // namespace luminar
