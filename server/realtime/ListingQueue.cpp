#include "server/realtime/ListingQueue.h"

namespace luminar::server {

namespace {

/// A `RoomsListed` that lists nothing: its tag, and the count of its rooms as its last four bytes, which are followed
/// by the rooms, each as it is encoded alone.
const std::string& NoListings() {
    static const std::string none = wire::Encode(wire::ServiceMessage(wire::RoomsListed{}));
    return none;
}

/// The rooms' listings as they were encoded, shared rather than copied, behind a head that counts them.
MessagePieces PackListings(std::vector<Listing> rooms) {
    std::string head = NoListings();
    const auto count = static_cast<std::uint32_t>(rooms.size());
    for (std::size_t i = 0; i < 4; ++i) head[head.size() - 4 + i] = static_cast<char>(count >> (8 * i));
    MessagePieces message;
    message.reserve(rooms.size() + 1);
    message.push_back(std::make_shared<const std::string>(std::move(head)));
    for (Listing& room : rooms) {
        const std::string* encoded = &room->encoded;
        message.emplace_back(std::move(room), encoded);
    }
    return message;
}

}  // namespace

Listing MakeListing(const RoomInfo& room) {
    std::string encoded = wire::Encode(wire::ServiceMessage(wire::RoomsListed{{room}}));
    encoded.erase(0, NoListings().size());
    return std::make_shared<const ListedRoom>(ListedRoom{room.name, std::move(encoded)});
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

std::vector<MessagePieces> ListingQueue::TakeOut(std::size_t bytes) {
    std::vector<MessagePieces> packets;
    std::vector<Listing> batch;
    for (std::size_t taken = 0; !order.empty(); ++firstPlace) {
        const Listing& listing = order.front();
        taken += listing->encoded.size();
        if (taken > bytes && !(batch.empty() && packets.empty())) break;
        if (batch.size() == ROOMS_PER_MESSAGE) packets.push_back(PackListings(std::exchange(batch, {})));
        places.erase(listing->name);
        batch.push_back(std::move(order.front()));
        order.pop_front();
    }
    if (!batch.empty()) packets.push_back(PackListings(std::move(batch)));
    return packets;
}

void ListingQueue::Clear() {
    firstPlace += order.size();
    places.clear();
    order.clear();
}

}  // namespace luminar::server
