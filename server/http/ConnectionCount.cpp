/*
 * Counts connections by network under one mutex: `Take` adds one and hands out a `Place`, whose
 * destruction takes it off again through `Leave`.
 */
#include "server/http/ConnectionCount.h"

#include "server/http/Network.h"

namespace luminar::server {

std::optional<ConnectionCount::Place> ConnectionCount::Take(const std::string& sender) {
    std::string network = NetworkOf(sender);
    const std::scoped_lock lock(mutex);
    const auto held = senders.try_emplace(network, 0).first;
    if (held->second >= cap) return std::nullopt;
    ++held->second;
    return Place(*this, std::move(network));
}

void ConnectionCount::Leave(const std::string& network) {
    const std::scoped_lock lock(mutex);
    // Erasing at zero keeps the map from growing with every network seen.
    if (const auto held = senders.find(network); --held->second == 0) senders.erase(held);
}

}  // namespace luminar::server
