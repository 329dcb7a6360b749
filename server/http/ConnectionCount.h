#pragma once

#include <cstddef>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

namespace luminar::server {

/// How many connections each sender holds (see `NetworkOf`), against a cap. A place is held until it is destroyed.
class ConnectionCount final {
public:
    class Place final {
    public:
        Place(ConnectionCount& count, std::string network) : count(&count), network(std::move(network)) {}
        Place(Place&& other) noexcept : count(std::exchange(other.count, nullptr)), network(std::move(other.network)) {}
        Place& operator=(Place&& other) noexcept {
            std::swap(count, other.count);
            std::swap(network, other.network);
            return *this;
        }
        ~Place() {
            if (count) count->Leave(network);
        }

    private:
        ConnectionCount* count;
        std::string network;
    };

    explicit ConnectionCount(std::size_t cap) : cap(cap) {}

    /// Nothing when the sender holds all his places already.
    std::optional<Place> Take(const std::string& sender);

private:
    void Leave(const std::string& network);

    const std::size_t cap;
    std::mutex mutex;
    std::map<std::string, std::size_t> senders;  // by network, with the places each holds
};

}  // namespace luminar::server
