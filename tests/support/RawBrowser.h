#pragma once

#include <algorithm>
#include <chrono>
#include <deque>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "tests/support/RawHost.h"

namespace luminar {

/// A raw client who browses a lobby and reads what the service sends no faster than a phone on a slow link would, with
/// as little room in its own kernel. It keeps the rooms as the game does: each listing replaces the one of its name,
/// and a removed one goes. It notes when each room's news reached it.
class RawBrowser final {
public:
    using Clock = std::chrono::steady_clock;

    /// A `bytesPerSecond` of 0 reads all that comes.
    RawBrowser(std::uint16_t port, const std::string& userId, double bytesPerSecond, in_addr_t from = INADDR_LOOPBACK)
        : connection(std::make_unique<RawConnection>(port, "", from, RECEIVE_BUFFER)), bytesPerSecond(bytesPerSecond) {
        const auto greeting = Greeting(*connection, userId);
        if (!greeting || !std::holds_alternative<wire::Welcome>(*greeting)) throw std::runtime_error("not welcomed");
        connection->Send(Frame(wire::JoinLobby{"lobby"}));
    }

    /// Reads what its rate allows, takes in the messages that are whole, and answers the pings among them, as the
    /// game's link does; it sends nothing else. False once the service has hung up on it.
    bool Step() {
        if (!connected) return false;
        const auto now = Clock::now();
        const std::chrono::duration<double> elapsed = now - std::exchange(lastRead, now);
        allowance = std::min(allowance + elapsed.count() * bytesPerSecond, bytesPerSecond / 10);
        // A slow link hands over what came in the meantime, not a byte at a time.
        if (allowance < bytesPerSecond / READS_A_SECOND) return connected;
        for (;;) {
            const std::size_t most = bytesPerSecond > 0 ? static_cast<std::size_t>(allowance) : 1 << 16;
            if (most == 0) break;
            const auto chunk = connection->ReadSome(most);
            if (!chunk) return connected = false;
            if (chunk->empty()) break;
            allowance -= static_cast<double>(chunk->size());
            bytesRead += chunk->size();
            for (const auto& message : frames.Take(*chunk)) Take(message, now);
            if (!AnswerPings(*connection, frames)) return connected = false;
        }
        return connected = connected && !frames.closed;
    }

    bool IsConnected() const { return connected; }
    std::size_t BytesRead() const { return bytesRead; }
    bool IsInLobby() const { return inLobby; }
    const std::map<std::string, RoomInfo>& rooms() const { return shown; }
    /// Whether he shows exactly the hosts' rooms, each as its host last changed it.
    bool ShowsTheRoomsOf(const std::deque<RawHost>& hosts) const {
        return shown.size() == hosts.size() && std::ranges::all_of(hosts, [&](const RawHost& host) {
                   const auto room = shown.find(host.room());
                   return room != shown.end() && room->second.properties == host.roomOptions().properties;
               });
    }

    /// How many listings of the room he was sent as it stands now at its host, and how many he was sent in all.
    std::pair<int, int> ListingsOf(const RawHost& host) const {
        const auto entry = news.find(host.room());
        if (entry == news.end()) return {0, 0};
        return {static_cast<int>(std::ranges::count(entry->second.shown, host.roomOptions().properties)),
                static_cast<int>(entry->second.shown.size())};
    }

    /// The longest that the room went without news from the browser's arrival until now.
    Clock::duration LongestWithoutNews(const std::string& room, Clock::time_point now = Clock::now()) const {
        const auto entry = news.find(room);
        if (entry == news.end()) return now - arrival;
        return std::max(entry->second.longestGap, now - entry->second.last);
    }

private:
    static constexpr int RECEIVE_BUFFER = 64 << 10;
    static constexpr double READS_A_SECOND = 50;  // at most, on a slow link

    struct News {
        Clock::time_point last;
        Clock::duration longestGap;
        std::vector<PropertyTable> shown = {};  // each listing as it came
    };

    void Take(const wire::ServiceMessage& message, Clock::time_point now) {
        if (std::holds_alternative<wire::LobbyJoined>(message)) inLobby = true;
        const auto* listed = std::get_if<wire::RoomsListed>(&message);
        if (!listed) return;
        for (const RoomInfo& room : listed->rooms) {
            if (room.removedFromList) {
                shown.erase(room.name);
            } else {
                shown[room.name] = room;
            }
            auto [entry, first] = news.try_emplace(room.name, News{now, now - arrival});
            if (!first) entry->second.longestGap = std::max(entry->second.longestGap, now - entry->second.last);
            entry->second.last = now;
            entry->second.shown.push_back(room.properties);
        }
    }

    std::unique_ptr<RawConnection> connection;
    const double bytesPerSecond;
    const Clock::time_point arrival = Clock::now();
    Clock::time_point lastRead = arrival;
    double allowance = 0;
    std::size_t bytesRead = 0;
    ServiceFrames frames;
    bool connected = true;
    bool inLobby = false;
    std::map<std::string, RoomInfo> shown;
    std::map<std::string, News> news;  // by room name
};

}  // namespace luminar
