#pragma once

#include <optional>
#include <vector>

#include "server/realtime/Player.h"

namespace luminar::server {

/// Members who hear the same calls, property changes, entries and exits in the same order. The member who has been in
/// the room longest is its master.
class Room final {
public:
    Room(std::string name, RoomOptions options) : roomName(std::move(name)), options(std::move(options)) {}
    Room(const Room&) = delete;
    Room& operator=(const Room&) = delete;

    /// Whether the service keeps a room with these options, or a member with these properties.
    static bool IsAcceptable(const RoomOptions& options);
    static bool IsAcceptable(const PropertyTable& properties);

    const std::string& name() const { return roomName; }
    bool IsEmpty() const { return members.empty(); }
    bool IsMaster(const Player& player) const { return members.front().player == &player; }
    /// The user whom the room shows as its owner, if any.
    std::optional<std::string> OwnerId() const;
    /// Null when nobody has that actor number.
    Player* FindPlayer(int actor) const;

    RoomInfo Listing() const;
    /// Whether the lobby lists the room to everyone who browses it: not while it has a password.
    bool IsListed() const;
    /// Whether a search for these listed properties finds the room. One with a password is found only by a search
    /// that names its password.
    bool IsFoundBy(const PropertyTable& expected) const;
    bool Matches(const wire::JoinRandomRoom& search) const;
    std::optional<RoomError> RefusalFor(const Player& player) const;

    /// The room's first member is its creator: its owner properties may name only him.
    void Add(Player& player, PropertyTable properties);
    void Remove(Player& player);
    /// False, and no change, when the member's table would grow too large.
    bool Publish(const Player& player, PropertyTable properties);
    /// False, and no change, when the room would gain, lose or change its password.
    bool Change(const Player& master, RoomOptions changed);
    void Relay(const Player& sender, wire::Call call);
    /// Writes the player's identity again into his table, if he is a member, and into the owner properties, if they
    /// name him, and tells the members what changed. True when the room's own properties changed.
    bool Restamp(const Player& player);
    /// Writes the identity into the owner properties, if they name that user, and tells the members what changed.
    /// True when they changed.
    bool RestampOwner(const std::string& userId, const Identity& identity);

private:
    struct Member {
        Player* player;
        int actor;
        PropertyTable properties;
    };

    Member& MemberOf(const Player& player);
    /// What the service writes into a member's table whatever he sends.
    static void Stamp(const Player& player, PropertyTable& properties);
    /// Makes the owner properties the service's own. The owner's id must be a member's, and his name, the decision on
    /// it and his device are written from his identity. Properties that name somebody outside the room keep the
    /// owner of `before` and what was written for him; without an owner's id the room shows no owner at all.
    void VouchForOwner(const PropertyTable& before);
    void WriteOwner(const Identity& owner);
    void Broadcast(const wire::ServiceMessage& message, const Player* except = nullptr) const;

    std::string roomName;
    RoomOptions options;
    std::vector<Member> members;  // in the order of entry
    int lastActor = 0;
};

}  // namespace luminar::server
