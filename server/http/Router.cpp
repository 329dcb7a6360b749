/*
 * Keeps request handlers by path prefix and WebSocket handlers by exact path, and answers a
 * request through the first prefix that fits. Adding a prefix or path again replaces its handler.
 * No table is locked, so fill them before threads share the router.
 */
#include "server/http/Router.h"

#include "base/Log.h"

namespace luminar::server {

void Router::Add(std::string prefix, Handler handler) {
    handlers[std::move(prefix)] = std::move(handler);
}

void Router::AddWebSocket(std::string path, WebSocketHandler handler) {
    socketHandlers[std::move(path)] = std::move(handler);
}

void Router::AddSocketTimer(std::chrono::milliseconds period, std::function<void()> work) {
    timers.push_back({period, std::move(work)});
}

Response Router::Answer(Request request) const {
    // A string sorts after its own beginnings, so in descending order "/files/" is tried before
    // "/".
    for (const auto& [prefix, handler] : handlers) {
        if (!request.path.starts_with(prefix)) continue;
        // Under the prefix "/files/", the path "/files/a.png" leaves "a.png".
        request.subPath = request.path.substr(prefix.size());
        try {
            return handler(request);
        } catch (const std::exception& error) {
            // The cause goes to the log alone; the client gets a fixed text.
            Log::Error("A request under {} failed: {}", prefix, error.what());
            return Response::Refusal(500, "The server could not answer.");
        }
    }
    return Response::Refusal(404, "No such page.");
}

const WebSocketHandler* Router::FindWebSocket(const std::string& path) const {
    const auto found = socketHandlers.find(path);
    return found == socketHandlers.end() ? nullptr : &found->second;
}

}  // namespace luminar::server
