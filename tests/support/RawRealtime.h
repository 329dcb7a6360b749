#pragma once

#include <fmt/core.h>

#include <optional>
#include <string>

#include "realtime_wire/Messages.h"
#include "tests/support/RawConnection.h"

namespace luminar {

/// What a client sends to open the realtime service as the user, with the token that `LoopbackService` expects.
inline std::string RealtimeUpgrade(const std::string& userId) {
    return fmt::format(
        "GET /realtime HTTP/1.1\r\nHost: x\r\nUpgrade: websocket\r\nConnection: upgrade\r\n"
        "Sec-WebSocket-Key: AAAAAAAAAAAAAAAAAAAAAA==\r\nSec-WebSocket-Version: 13\r\n"
        "X-User-Id: {0}\r\nX-Token: token-{0}\r\n\r\n",
        userId);
}

/// A binary frame of a client, masked with zeros.
inline std::string Frame(const std::string& payload) {
    std::string frame{'\x82'};
    if (payload.size() < 126) {
        frame += static_cast<char>(0x80 | payload.size());
    } else {
        frame += {static_cast<char>(0x80 | 126), static_cast<char>(payload.size() >> 8),
                  static_cast<char>(payload.size() & 0xff)};
    }
    return frame + std::string(4, '\0') + payload;
}

inline std::string Frame(const wire::ClientMessage& message) {
    return Frame(wire::Encode(message));
}

/// Opens the service as the user and reads its first message: the welcome, or a farewell. Nothing when the upgrade
/// is refused or the message cannot be read.
inline std::optional<wire::ServiceMessage> Greeting(RawConnection& connection, const std::string& userId) {
    connection.Send(RealtimeUpgrade(userId));
    std::size_t start = 0;
    const std::string received = connection.ReadUntil([&](const std::string& text) {
        const std::size_t head = text.find("\r\n\r\n");
        if (head == text.npos || text.size() < head + 6) return false;
        start = head + 4;
        // A short frame of the service: no mask, and its length in the second byte.
        return text.size() >= start + 2 + static_cast<std::uint8_t>(text[start + 1]);
    });
    if (!received.starts_with("HTTP/1.1 101") || start + 2 > received.size()) return std::nullopt;
    return wire::DecodeServiceMessage(received.substr(start + 2, static_cast<std::uint8_t>(received[start + 1])));
}

}  // namespace luminar
