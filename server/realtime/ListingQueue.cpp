#include "server/realtime/ListingQueue.h"

namespace luminar::server {

std::size_t WeightOf(const RoomInfo& listing) {
    std::size_t bytes = listing.name.size() + 16;
    for (const auto& [key, value] : listing.properties) {
        bytes += key.size() + 8;
        if (const auto* text = std::get_if<std::string>(&value)) bytes += text->size();
    }
    return bytes;
}

void ListingQueue::TakeIn(const std::map<std::uint64_t, Listing>& changes, std::uint64_t last) {
    for (auto change = changes.upper_bound(seenChange); change != changes.end(); ++change) Owe(change->second);
    seenChange = std::max(seenChange, last);
}

void ListingQueue::Owe(Listing listing) {
    const auto owed = places.find(listing->name);
    if (owed == places.end()) {
        order.push_back(std::move(listing));
        places.emplace(order.back()->name, firstPlace + order.size() - 1);
        return;
    }
    // The name is viewed in the listing that is replaced, so it is keyed again in the new one.
    auto entry = places.extract(owed);
    Listing& place = order[entry.mapped() - firstPlace];
    place = std::move(listing);
    entry.key() = place->name;
    places.insert(std::move(entry));
}

std::vector<Packet> ListingQueue::TakeOut(std::size_t bytes) {
    std::vector<Packet> packets;
    wire::RoomsListed batch;
    for (std::size_t taken = 0; !order.empty(); ++firstPlace) {
        const RoomInfo& listing = *order.front();
        taken += WeightOf(listing);
        if (taken > bytes && !batch.rooms.empty()) break;
        if (batch.rooms.size() == ROOMS_PER_MESSAGE) packets.push_back(Pack(std::exchange(batch, {})));
        batch.rooms.push_back(listing);
        places.erase(listing.name);
        order.pop_front();
    }
    if (!batch.rooms.empty()) packets.push_back(Pack(batch));
    return packets;
}

void ListingQueue::Clear() {
    firstPlace += order.size();
    places.clear();
    order.clear();
}

}  // namespace luminar::server
