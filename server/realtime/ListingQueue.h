#pragma once

#include <deque>
#include <map>
#include <string_view>
#include <unordered_map>

#include "server/realtime/Player.h"

namespace luminar::server {

/// A room's listing as it stood at one of its changes, encoded once for all who are owed it.
struct ListedRoom {
    std::string name;
    std::string encoded;  // as one of the rooms of a `RoomsListed`
};
using Listing = std::shared_ptr<const ListedRoom>;

Listing MakeListing(const RoomInfo& room);

/// The rooms whose news a browsing player has yet to be sent, each once and at its latest listing, in the order in
/// which they first changed since he was last told of them. A room that changes again keeps its place, so however
/// often the rooms change, every one of them comes round within one pass over the lobby, and what is owed is bounded
/// by the lobby, not by how fast its rooms change.
class ListingQueue final {
public:
    static constexpr std::size_t ROOMS_PER_MESSAGE = 128;

    /// Owes nothing, and has seen the changes numbered up to `seen`.
    explicit ListingQueue(std::uint64_t seen = 0) : seenChange(seen) {}

    /// Owes each room of `changes` (the latest change of each room, by its number) that changed after the last one
    /// seen, and has then seen up to `last`.
    void TakeIn(const std::map<std::uint64_t, Listing>& changes, std::uint64_t last);
    /// Owes the room its listing, in place of any older one that it is owed.
    void Owe(Listing listing);
    /// The listings owed longest, as many as fit in `bytes` (one at least), in messages of `ROOMS_PER_MESSAGE`
    /// rooms at most, made of the listings as they were encoded. They are owed no more.
    std::vector<MessagePieces> TakeOut(std::size_t bytes);
    void Clear();

    bool IsEmpty() const { return order.empty(); }
    std::uint64_t seen() const { return seenChange; }

private:
    std::deque<Listing> order;  // each owed room once, at its latest listing, the longest owed first
    std::unordered_map<std::string_view, std::uint64_t> places;  // by room name, viewed in `order`: the room's place
    std::uint64_t firstPlace = 0;                                // of the front of `order`
    std::uint64_t seenChange;
};

}  // namespace luminar::server
