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
    return std::make_shared<const ListedRoom>(ListedRoom{room.name, std::move(encoded), room.removedFromList});
}

std::size_t NewsSlots::Take() {
    if (free.empty()) return next++;
    const std::size_t slot = free.back();
    free.pop_back();
    return slot;
}

void ListingQueue::TakeIn(const RoomChanges& changes, std::uint64_t last) {
    for (auto change = changes.upper_bound(seenChange); change != changes.end(); ++change) Owe(change->second);
    seenChange = std::max(seenChange, last);
}

void ListingQueue::Owe(std::shared_ptr<const RoomNews> news) {
    const std::size_t slot = news->slot();
    if (slot >= owed.size()) owed.resize(slot + 1);
    if (owed[slot]) return;
    owed[slot] = true;
    order.push_back(std::move(news));
}

std::vector<MessagePieces> ListingQueue::TakeOut(std::size_t bytes) {
    std::vector<MessagePieces> packets;
    std::vector<Listing> batch;
    for (std::size_t taken = 0; !order.empty();) {
        const Listing& listing = order.front()->listing();
        taken += listing->encoded.size();
        if (taken > bytes && !(batch.empty() && packets.empty())) break;
        if (batch.size() == ROOMS_PER_MESSAGE) packets.push_back(PackListings(std::exchange(batch, {})));
        batch.push_back(listing);
        owed[order.front()->slot()] = false;
        order.pop_front();
    }
    if (!batch.empty()) packets.push_back(PackListings(std::move(batch)));
    return packets;
}

}  // namespace luminar::server
