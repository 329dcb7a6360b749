#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "server/http/Request.h"

namespace luminar::server {

/// One binary message as the pieces it is made of, written one after the other and never copied, so that one encoding
/// may be a piece of many messages to many sockets.
using MessagePieces = std::vector<std::shared_ptr<const std::string>>;

/// The sending side of an open WebSocket. For the listeners' thread; neither call blocks or calls a listener.
class WebSocket {
public:
    /// Queues one binary message, which many sockets may share. A peer that falls too far behind is dropped.
    virtual void Send(std::shared_ptr<const std::string> message) = 0;
    /// Queues one binary message made of `pieces`, as `Send` of one message does.
    virtual void Send(MessagePieces pieces) = 0;
    /// Closes once everything queued has been sent, for the reason that the log gives. No further message is delivered.
    virtual void Close(std::string_view reason) = 0;
    /// The bytes queued that the network has not yet taken, of which only the message being written may be under way.
    virtual std::size_t Queued() const = 0;

protected:
    ~WebSocket() = default;
};

/// The receiving side of one WebSocket. All listeners of a server are called on one thread of their own, so they share
/// state without locks and must never block. Reading, writing, handshakes and upgrades are done on other threads, so a
/// crowd that connects at once does not hold the listeners up. A socket reads its next message once its listener has
/// taken the last.
class WebSocketListener {
public:
    virtual ~WebSocketListener() = default;

    /// The socket stays valid until `OnClose`, which always follows, even when the server stops.
    virtual void OnOpen(WebSocket& socket) = 0;
    virtual void OnMessage(std::string_view message) = 0;
    virtual void OnClose() = 0;
};

/// Decides on an upgrade request, on a worker thread. Returning null refuses it with 401.
using WebSocketHandler = std::function<std::unique_ptr<WebSocketListener>(const Request&)>;

/// Work done every so often on the listeners' thread, beside their messages. It must not block either.
struct SocketTimer {
    std::chrono::milliseconds period;
    std::function<void()> work;
};

}  // namespace luminar::server
