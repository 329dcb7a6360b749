#pragma once

#include <algorithm>
#include <chrono>
#include <deque>
#include <memory>
#include <stdexcept>
#include <string>

#include "tests/support/RawRealtime.h"

namespace luminar {

/// A room of four that lists about 4 KB: its host's number, a counter of its changes, and some longer properties.
inline RoomOptions HeavyRoom(int host) {
    RoomOptions room{.maxPlayers = 4, .properties = {{"host", host}, {"n", 0}}, .listedKeys = {"host", "n"}};
    for (char key = 'A'; key < 'A' + 24; ++key) {
        room.properties.Set(std::string(32, key), std::string(128, key));
        room.listedKeys.push_back(std::string(32, key));
    }
    return room;
}

/// A raw client who opens a room of his own in the lobby and changes its properties when told, and who reads and
/// forgets whatever the service sends him.
class RawHost final {
public:
    RawHost(std::uint16_t port, const std::string& userId, RoomOptions room, in_addr_t from = INADDR_LOOPBACK)
        : connection(std::make_unique<RawConnection>(port, "", from)), options(std::move(room)) {
        const auto greeting = Greeting(*connection, userId);
        if (!greeting || !std::holds_alternative<wire::Welcome>(*greeting)) throw std::runtime_error("not welcomed");
        connection->Send(Frame(wire::JoinLobby{"lobby"}) + Frame(wire::CreateRoom{"", options}));
        std::size_t taken = 0;
        connection->ReadUntil([&](const std::string& received) {
            for (const auto& message : frames.Take(std::string_view(received).substr(taken))) {
                if (const auto* entered = std::get_if<wire::RoomEntered>(&message)) roomName = entered->name;
            }
            taken = received.size();
            return !roomName.empty();
        });
        if (roomName.empty()) throw std::runtime_error("no room");
    }

    const std::string& room() const { return roomName; }
    const RoomOptions& roomOptions() const { return options; }

    /// Gives the room's property a new value.
    void Change(const std::string& key, RealtimeValue value) {
        options.properties.Set(key, std::move(value));
        connection->Send(Frame(wire::ChangeRoom{options}));
    }

    /// Reads and forgets what has come, but answers its pings, as the game's link does; false once the service has
    /// hung up.
    bool Skim() {
        for (;;) {
            const auto chunk = connection->ReadSome(4096);
            if (!chunk) return false;
            if (chunk->empty()) break;
            frames.Take(*chunk);
        }
        return AnswerPings(*connection, frames) && !frames.closed;
    }

private:
    std::unique_ptr<RawConnection> connection;
    RoomOptions options;
    std::string roomName;
    ServiceFrames frames;
};

/// Lets every host read and answer his pings once `next` has come, and sets it a second later, as while more hosts open
/// their rooms one after the other; false once one of them has been sent away.
inline bool KeepHosts(std::deque<RawHost>& hosts, std::chrono::steady_clock::time_point& next) {
    const auto now = std::chrono::steady_clock::now();
    if (now < next) return true;
    next = now + std::chrono::seconds(1);
    return std::ranges::all_of(hosts, &RawHost::Skim);
}

}  // namespace luminar
