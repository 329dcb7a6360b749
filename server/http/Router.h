#pragma once

#include <map>
#include <string>
#include <vector>

#include "server/http/Response.h"
#include "server/http/WebSocket.h"

namespace luminar::server {

/// The table of what a server answers where.
class Router {
public:
    /// Gives the handler every path that starts with `prefix`, unless a longer prefix takes it.
    void Add(std::string prefix, Handler handler);
    /// Accepts WebSocket upgrades at exactly this path.
    void AddWebSocket(std::string path, WebSocketHandler handler);
    /// Runs `work` every `period` on the thread of the WebSocket listeners, for as long as the server runs.
    void AddSocketTimer(std::chrono::milliseconds period, std::function<void()> work);

    /// Runs the request's handler: 404 when there is none, 500 when it throws.
    Response Answer(Request request) const;
    /// The handler of upgrades at this path, or null.
    const WebSocketHandler* FindWebSocket(const std::string& path) const;
    const std::vector<SocketTimer>& socketTimers() const { return timers; }

private:
    std::map<std::string, Handler, std::greater<>> handlers;  // descending, so a longer prefix is met first
    std::map<std::string, WebSocketHandler> socketHandlers;
    std::vector<SocketTimer> timers;
};

}  // namespace luminar::server
