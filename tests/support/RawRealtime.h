#pragma once

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "realtime_wire/Messages.h"
#include "server/realtime/RealtimeService.h"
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

/// A frame of a client, masked with zeros: a binary one unless another first byte is given.
inline std::string Frame(const std::string& payload, char first = '\x82') {
    std::string frame{first};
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

/// Reads the answer to an upgrade request and the service's first message: the welcome, or a farewell. Nothing when
/// the upgrade is refused or the message cannot be read.
inline std::optional<wire::ServiceMessage> ReadGreeting(RawConnection& connection) {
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

/// Opens the service as the user, with the token that `LoopbackService` expects, and reads its first message.
inline std::optional<wire::ServiceMessage> Greeting(RawConnection& connection, const std::string& userId) {
    connection.Send(RealtimeUpgrade(userId));
    return ReadGreeting(connection);
}

/// Reads what the service says until it has said `Handled` as often as `count`.
inline void AwaitHandled(RawConnection& connection, int count) {
    const std::string handled = "\x82\x01" + wire::Encode(wire::ServiceMessage(wire::Handled{}));
    connection.ReadUntil([&](const std::string& received) {
        int seen = 0;
        for (auto at = received.find(handled); at != received.npos; at = received.find(handled, at + 1)) ++seen;
        return seen >= count;
    });
}

/// What a raw client has read of the service's frames, once the answer to its upgrade is past.
struct ServiceFrames {
    std::string pending;  // the start of a frame that has not wholly come
    bool closed = false;  // the service sent its closing frame
    std::string answers;  // the pongs owed for the pings read, as the client sends them

    /// Adds what was read, and gives the service's messages that are now whole. A ping is owed its pong in `answers`;
    /// other frames are passed over.
    std::vector<wire::ServiceMessage> Take(std::string_view bytes) {
        pending += bytes;
        std::vector<wire::ServiceMessage> messages;
        std::size_t at = 0;
        for (;;) {
            if (pending.size() < at + 2) break;
            const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(pending[at + i]); };
            std::size_t head = 2;
            std::uint64_t length = byte(1) & 0x7f;
            if (length >= 126) {
                const std::size_t digits = length == 126 ? 2 : 8;
                if (pending.size() < at + 2 + digits) break;
                length = 0;
                for (std::size_t i = 0; i < digits; ++i) length = length << 8 | byte(2 + i);
                head += digits;
            }
            if (pending.size() < at + head + length) break;
            const int opcode = byte(0) & 0x0f;
            if (opcode == 0x2) {
                if (auto message = wire::DecodeServiceMessage(pending.substr(at + head, length))) {
                    messages.push_back(std::move(*message));
                }
            }
            if (opcode == 0x9) answers += Frame(pending.substr(at + head, length), '\x8a');
            closed = closed || opcode == 0x8;
            at += head + length;
        }
        pending.erase(0, at);
        return messages;
    }
};

/// Unasked for, and not answered: it only tells the service that its sender is still there, which the game never does.
inline const std::string PONG_FRAME("\x8a\x80\0\0\0\0", 6);

/// Sends the pongs owed for the pings read, as the game's link does and no more; false once the service has hung up.
inline bool AnswerPings(RawConnection& connection, ServiceFrames& frames) {
    while (!frames.answers.empty()) {
        const auto sent = connection.SendPart(frames.answers);
        if (!sent) return false;
        if (*sent == 0) break;
        frames.answers.erase(0, *sent);
    }
    return true;
}

/// A raw client that sends one frame again and again, as fast as the service's allowance of messages lets it (a little
/// slower, to be safe), and reads and forgets whatever comes, unless it is told not to read at all.
class RawCaller final {
public:
    RawCaller(std::unique_ptr<RawConnection> connection, std::shared_ptr<const std::string> frame, bool reads = true)
        : connection(std::move(connection)), frame(std::move(frame)), reads(reads) {}

    /// Sends what is due; false once the service has hung up.
    bool Step() {
        if (reads && !connection->Skim()) return false;
        const auto now = std::chrono::steady_clock::now();
        const std::chrono::duration<double> elapsed = now - std::exchange(last, now);
        allowance = std::min(allowance + elapsed.count() * SAFE * limits.messagesPerSecond, SAFE * limits.messageBurst);
        const double cost = static_cast<double>(frame->size()) / limits.bytesPerMessage;
        if (sent == frame->size() && allowance >= cost) {
            allowance -= cost;
            sent = 0;
        }
        if (sent == frame->size()) return true;
        const auto part = connection->SendPart(std::string_view(*frame).substr(sent));
        if (part) sent += *part;
        return part.has_value();
    }

    RawConnection& raw() { return *connection; }

private:
    static constexpr double SAFE = 0.95;
    const server::RealtimeLimits limits;
    std::unique_ptr<RawConnection> connection;
    std::shared_ptr<const std::string> frame;
    bool reads;
    std::size_t sent = frame->size();
    double allowance = SAFE * limits.messageBurst - 10;  // what joining a room took, and more
    std::chrono::steady_clock::time_point last = std::chrono::steady_clock::now();
};

}  // namespace luminar
