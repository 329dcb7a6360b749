#pragma once

#include <memory>
#include <optional>
#include <string>

#include "realtime_wire/Messages.h"
#include "server/realtime/Identity.h"
#include "server/http/WebSocket.h"

namespace luminar::server {

class Lobby;
class Room;

/// A message encoded once, however many players receive it.
using Packet = std::shared_ptr<const std::string>;

inline Packet Pack(const wire::ServiceMessage& message) {
    return std::make_shared<const std::string>(wire::Encode(message));
}

/// A connected user and his whereabouts: nowhere yet, browsing a lobby, or in one of its rooms.
struct Player {
    std::string userId;
    Identity identity;
    /// Where his connection comes from.
    std::string address;
    WebSocket* socket = nullptr;
    Lobby* lobby = nullptr;
    Room* room = nullptr;

    bool IsBrowsing() const { return lobby && !room; }
    void Send(const wire::ServiceMessage& message) const { socket->Send(Pack(message)); }
};

}  // namespace luminar::server
