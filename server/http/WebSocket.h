#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "server/http/Request.h"

namespace luminar::server {

/// The sending side of an open WebSocket. Only for the network thread; neither call blocks or calls a listener.
class WebSocket {
public:
    /// Queues one binary message, which many sockets may share. A peer that falls too far behind is dropped.
    virtual void Send(std::shared_ptr<const std::string> message) = 0;
    /// Closes once everything queued has been sent. No further message is delivered.
    virtual void Close() = 0;

protected:
    ~WebSocket() = default;
};

/// The receiving side of one WebSocket. All listeners of a server are called on its one network thread, so they share
/// state without locks and must never block.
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

}  // namespace luminar::server
