#pragma once

#include <memory>
#include <string>

#include "server/http/HttpOptions.h"
#include "server/http/Router.h"

namespace luminar::server {

/// Serves HTTP or HTTPS, with WebSocket upgrades, from its construction to its destruction.
///
/// Network threads read and write every connection without blocking and hand only complete requests to the worker
/// threads, so a slow or oversized request costs the others nothing. WebSocket listeners have a thread of their own.
/// Destroying the server drops its connections and waits for running handlers: declare it after whatever they use.
class HttpServer {
public:
    /// Throws `std::runtime_error`, with one clear line, when it cannot listen as asked.
    HttpServer(HttpOptions options, Router router);
    ~HttpServer();

    /// Throws as the constructor would when the options' certificate and key cannot serve together, so that a
    /// service can tell before it makes anything.
    static void CheckTls(const HttpOptions& options);

    uint16_t port() const;
    /// Such as "http://127.0.0.1:49152/".
    std::string baseUrl() const;

private:
    class Listener;
    std::unique_ptr<Listener> listener;
};

}  // namespace luminar::server
