/*
 * Looks up players and changes the relation between the caller and one other player. The changing
 * handlers load the relation, alter its state or its block, save it only when something changed,
 * and answer with the whole friend list. A repeated request therefore finds the new state, changes
 * nothing and gets the same kind of answer. The limits on friends and blocks are checked before a
 * relation is saved.
 */
#include "base/Numbers.h"
#include "server/api/Handlers.h"
#include "server/api/Profiles.h"

namespace luminar::server {
namespace {

using enum Friendship;

/// The caller's relation to the player that the request is about.
Relation ReadRelation(Call& call) {
    const int other = call.fields.Int("friendid");
    // The caller's own id and an id that nobody has are refused alike, before any relation is
    // loaded.
    Require(other != call.user.id && call.store.users.Find(other), ResponseCode::UNKNOWN_TARGET);
    return call.store.relations.Load(call.user.id, other);
}

/// A pending request holds a place too, so that nobody can be flooded with them.
void RequireRoomForFriend(Call& call, int other, bool approving) {
    // With a limit of 50, a user with 48 friends and 2 pending requests has no room for a new one,
    // as 48 + 2 is not below 50. Approving one of the two passes, as only the 48 friends count
    // then and the request held its place already.
    RelationTable& relations = call.store.relations;
    const auto hasRoom = [&](int user, Friendship pending) {
        return relations.Count(user, FRIENDS) + (approving ? 0 : relations.Count(user, pending)) <
               call.config.friendLimit;
    };
    // The caller is counted with the requests he has sent, the other player with those he has
    // received, since a new request would add to just these.
    Require(hasRoom(call.user.id, ASKED_BY_ME), ResponseCode::TOO_MANY_FRIENDS);
    Require(hasRoom(other, ASKED_BY_OTHER), ResponseCode::TARGET_HAS_TOO_MANY_FRIENDS);
}

// Ends the relation only from one of the given states. From any other state it saves nothing and
// still sends the list, which is what makes a repeat harmless.
void EndRelationIf(Call& call, std::initializer_list<Friendship> states) {
    Relation relation = ReadRelation(call);
    if (Holds(states, relation.state)) {
        relation.state = ENDED_BY_ME;
        call.store.relations.Save(call.user.id, relation);
    }
    SendFriends(call);
}

Json FriendRow(const User& other, const User& viewer, const Relation& relation) {
    Json row = PublicProfile(other, viewer);
    row["status"] = ToInt(relation.state);
    row["block"] = BlockState(relation);
    row["record"].push_back(
        {{"type", ToInt(Mode::FRIEND)}, {"win", relation.wins}, {"lose", relation.losses}, {"draw", relation.draws}});
    return row;
}

}  // namespace

void GetUser(Call& call) {
    const std::optional<User> target = call.store.users.Find(call.fields.Int("targetid"));
    Require(target.has_value(), ResponseCode::UNKNOWN_TARGET);
    SendProfile(call, *target);
}

void SearchUser(Call& call) {
    const std::optional<int> id = call.store.users.FindByFriendCode(call.fields.Int("fcode"));
    Require(id.has_value(), ResponseCode::UNKNOWN_FRIEND_CODE);
    const User found = *call.store.users.Find(*id);
    // A banned player's code gets the same answer as a code that doesn't exist.
    Require(found.ban == Ban::NONE, ResponseCode::UNKNOWN_FRIEND_CODE);
    SendProfile(call, found);
}

void AskFriend(Call& call) {
    Relation relation = ReadRelation(call);
    // A repeat, or a request to a friend, skips to the list. When the other player has asked
    // first, the state is `ASKED_BY_OTHER`, and asking him back makes both friends at once.
    if (relation.state != FRIENDS && relation.state != ASKED_BY_ME) {
        // A block in either direction is answered as if the player didn't exist.
        Require(!relation.blocks && !relation.blocked, ResponseCode::UNKNOWN_TARGET);
        const bool approving = relation.state == ASKED_BY_OTHER;
        RequireRoomForFriend(call, relation.other, approving);
        relation.state = approving ? FRIENDS : ASKED_BY_ME;
        call.store.relations.Save(call.user.id, relation);
    }
    SendFriends(call);
}

void CancelAsking(Call& call) {
    EndRelationIf(call, {ASKED_BY_ME});
}

void RemoveFriend(Call& call) {
    // Also turns down a request that the other player has sent.
    EndRelationIf(call, {FRIENDS, ASKED_BY_OTHER});
}

void BlockUser(Call& call) {
    Relation relation = ReadRelation(call);
    if (!relation.blocks) {
        // Checked for a new block only, so blocking the same player again passes even when the
        // limit is reached.
        Require(call.store.relations.CountBlocks(call.user.id) < call.config.blockLimit, ResponseCode::TOO_MANY_BLOCKS);
        relation.blocks = true;
        relation.blockReason = call.fields.OptionalInt("reason");
        call.store.relations.Save(call.user.id, relation);
    }
    // This loads the relation afresh, so the block must have been saved before. Pending requests
    // end in both directions, while a friendship is not among the states and stays.
    EndRelationIf(call, {ASKED_BY_ME, ASKED_BY_OTHER});
}

void UnblockUser(Call& call) {
    Relation relation = ReadRelation(call);
    if (relation.blocks) {
        relation.blocks = false;
        call.store.relations.Save(call.user.id, relation);
    }
    SendFriends(call);
}

// The game only looks for its own id in the list, so whom else these players block stays their business.
void CheckBlocks(Call& call) {
    // `blocked` is the other player's doing, where `blocks` is the caller's. One such player among
    // the targets is enough, and the answer doesn't tell which.
    const bool blocked = std::ranges::any_of(call.fields.IntList("targetids"), [&](int target) {
        return call.store.relations.Load(call.user.id, target).blocked;
    });
    Json& rows = call.answer["block"] = Json::array();
    if (blocked) rows.emplace_back()["id"] = call.user.id;
}

// Ended relations stay in the list: that is how the game's cached profiles learn of them.
void SendFriends(Call& call) {
    Json& rows = call.answer["friend"] = Json::array();
    call.answer["target_data"] = Json::array();
    for (const Relation& relation : call.store.relations.LoadAll(call.user.id)) {
        const User other = *call.store.users.Find(relation.other);
        rows.push_back(FriendRow(other, call.user, relation));
        SendProfile(call, other);
    }
}

}  // namespace luminar::server
