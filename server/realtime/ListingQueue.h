#pragma once

#include <deque>
#include <map>
#include <vector>

#include "server/realtime/Player.h"

namespace luminar::server {

/// A room's listing as it stood at one of its changes, encoded once for all who are owed it.
struct ListedRoom {
    std::string name;
    std::string encoded;  // as one of the rooms of a `RoomsListed`
    bool removed = false;
};
using Listing = std::shared_ptr<const ListedRoom>;

Listing MakeListing(const RoomInfo& room);

/// Numbers for the rooms whose news is kept, small enough to index a row of bits. A number is given again only once the
/// news that held it is gone from every queue.
class NewsSlots final {
public:
    std::size_t Take();
    void Give(std::size_t slot) { free.push_back(slot); }

private:
    std::vector<std::size_t> free;
    std::size_t next = 0;
};

/// What the lobby tells of one room, shared by everyone who is owed it: its latest listing, and the number of that
/// change among the lobby's changes.
class RoomNews final {
public:
    RoomNews(std::shared_ptr<NewsSlots> slots, Listing listing, std::uint64_t change)
        : slots(std::move(slots)), slotTaken(this->slots->Take()), latest(std::move(listing)), lastChange(change) {}
    ~RoomNews() { slots->Give(slotTaken); }
    RoomNews(const RoomNews&) = delete;
    RoomNews& operator=(const RoomNews&) = delete;

    void Change(Listing listing, std::uint64_t change) {
        latest = std::move(listing);
        lastChange = change;
    }

    const Listing& listing() const { return latest; }
    std::uint64_t change() const { return lastChange; }
    std::size_t slot() const { return slotTaken; }

private:
    std::shared_ptr<NewsSlots> slots;
    std::size_t slotTaken;
    Listing latest;
    std::uint64_t lastChange;
};

/// The latest change of each room, by its number.
using RoomChanges = std::map<std::uint64_t, std::shared_ptr<RoomNews>>;

/// The rooms whose news a browsing player has yet to be sent, each once and at its latest listing, in the order in
/// which they first changed since he was last told of them. A room that changes again keeps its place, so however
/// often the rooms change, every one of them comes round within one pass over the lobby, and what is owed is bounded
/// by the lobby, not by how fast its rooms change.
///
/// The queue holds the rooms' shared news, not their listings, so that taking in a change of a room already owed costs
/// nothing: a room is sent as it stands when it is sent. A queue is therefore taken out of only once it has taken in
/// every change announced so far, or else a room would be sent at a change that it is then owed again.
class ListingQueue final {
public:
    static constexpr std::size_t ROOMS_PER_MESSAGE = 128;

    /// Owes nothing, and has seen the changes numbered up to `seen`.
    explicit ListingQueue(std::uint64_t seen = 0) : seenChange(seen) {}

    /// Owes each room of `changes` that changed after the last change seen, and has then seen up to `last`.
    void TakeIn(const RoomChanges& changes, std::uint64_t last);
    /// Owes the room, if it does not already.
    void Owe(std::shared_ptr<const RoomNews> news);
    /// The listings owed longest, as many as fit in `bytes` (one at least), in messages of `ROOMS_PER_MESSAGE`
    /// rooms at most, made of the listings as they were encoded. They are owed no more.
    std::vector<MessagePieces> TakeOut(std::size_t bytes);

    bool IsEmpty() const { return order.empty(); }
    std::uint64_t seen() const { return seenChange; }

private:
    std::deque<std::shared_ptr<const RoomNews>> order;  // each owed room once, the longest owed first
    std::vector<bool> owed;                             // by slot: whether `order` holds the room
    std::uint64_t seenChange;
};

}  // namespace luminar::server
