#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>

#include "server/http/Network.h"

namespace luminar::server {

/// Where an `HttpServer` listens, and how much it lets one peer take.
struct HttpOptions {
    std::string host = "127.0.0.1";
    uint16_t port = 0;  ///< 0 takes a free one.
    /// PEM files. Without them the server speaks plain HTTP, which it does on loopback only.
    std::string tlsCertificateFile = {};
    std::string tlsKeyFile = {};

    size_t workerThreads = 4;
    size_t networkThreads = 0;  ///< 0 takes a third of the cores, and at least two.
    size_t maxBodyBytes = 1 << 20;
    /// Of one sender (see `NetworkOf`), counted as the trusted proxies say whom they forward for. They are exempt.
    /// The backend takes it from its settings, where it follows how many places of the rooms one address may hold.
    size_t maxConnectionsPerAddress = 1000;
    /// Of everyone together: past it newcomers are turned away at once. 0 takes what the open-file limit allows, less
    /// `OWN_FILES` kept for the service's own database, log, listening sockets and threads.
    size_t maxConnections = 0;
    static constexpr size_t OWN_FILES = 128;
    TrustedProxies trustedProxies = {};
    std::chrono::milliseconds requestTimeout{15'000};  ///< To send one whole request, or to stay idle between two.
    /// How long the kernel may keep what was written to a peer who takes none of it. Past it the connection is reset,
    /// so that the kernel drops what it holds for him; a peer who takes some of it in each such stretch is never cut
    /// off, however long his answer takes.
    std::chrono::milliseconds stallTimeout{15'000};

    size_t maxSocketMessageBytes = 64 << 10;
    /// What may wait to be written to one WebSocket; past it the connection is closed. The most that a game that reads
    /// is sent at once stays under half of it: a call of the largest size from each of the 15 others in a full room
    /// (under 1 MiB), or the listings that a lobby sends at once, which it keeps under 1 MiB however many rooms it has.
    /// The other half is for a network that stalls for a moment, in which a game is sent a few small messages a second.
    /// So a connection that stops reading holds at most this, which the service can afford for each of its places.
    size_t maxSocketBacklogBytes = 2 << 20;
    /// What the kernel may keep for one connection, an HTTP answer or a WebSocket's messages, written and not yet taken
    /// by its peer. The kernel counts its own bookkeeping in it and allows about twice this, so the send queue of a
    /// socket whose reader stops stays near 512 KiB, where loopback would let it grow to 4 MiB and take the whole of a
    /// bundle; that still carries megabytes a second to a phone.
    int socketSendBufferBytes = 256 << 10;
    /// A WebSocket whose peer neither says anything nor takes what waits for him is pinged after half of this and sent
    /// away after all of it.
    std::chrono::milliseconds socketSilenceTimeout{6'000};
};

}  // namespace luminar::server
