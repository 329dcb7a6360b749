/*
 * Every relation lies in the table twice, one row under each player. Saving one player's view
 * therefore writes both rows, while loading and counting read only the rows under the player asked
 * about.
 */
#include "server/store/RelationTable.h"

#include <climits>

namespace luminar::server {
namespace {

// NONE and FRIENDS look the same from both sides, so they fall to the default.
Friendship Mirrored(Friendship state) {
    switch (state) {
    case Friendship::ENDED_BY_ME: return Friendship::ENDED_BY_OTHER;
    case Friendship::ENDED_BY_OTHER: return Friendship::ENDED_BY_ME;
    case Friendship::ASKED_BY_ME: return Friendship::ASKED_BY_OTHER;
    case Friendship::ASKED_BY_OTHER: return Friendship::ASKED_BY_ME;
    default: return state;
    }
}

}  // namespace

std::vector<Relation> RelationTable::LoadAll(int user) {
    // User ids start at 1, so the range covers all of them.
    return LoadRange(user, 1, INT_MAX);
}

Relation RelationTable::Load(int user, int other) {
    const std::vector<Relation> found = LoadRange(user, other, other);
    return found.empty() ? Relation{.other = other} : found.front();
}

void RelationTable::Save(int user, const Relation& relation) {
    // The other side is loaded first because REPLACE writes the whole row: his own block, its
    // reason and his game counts must survive. Only his state and `blocked` follow from this side.
    Relation mirror = Load(relation.other, user);
    mirror.state = Mirrored(relation.state);
    mirror.blocked = relation.blocks;
    SaveOneSide(user, relation);
    SaveOneSide(relation.other, mirror);
}

int RelationTable::Count(int user, Friendship state) {
    // A count gives one row even when nothing matches, so the result can be dereferenced.
    return *database.Find<int>("SELECT count(*) FROM relations WHERE user = ? AND state = ?", user, state);
}

int RelationTable::CountBlocks(int user) {
    return *database.Find<int>("SELECT count(*) FROM relations WHERE user = ? AND blocks", user);
}

std::vector<Relation> RelationTable::LoadRange(int user, int firstOther, int lastOther) {
    Rows rows = database.Query(
        "SELECT other, state, blocks, blocked, block_reason, wins, losses, draws FROM relations"
        " WHERE user = ? AND other BETWEEN ? AND ? ORDER BY other",
        user, firstOther, lastOther);
    std::vector<Relation> relations;
    Relation row;
    while (rows.Next(row.other, row.state, row.blocks, row.blocked, row.blockReason, row.wins, row.losses, row.draws)) {
        relations.push_back(row);
    }
    return relations;
}

void RelationTable::SaveOneSide(int user, const Relation& relation) {
    // The values follow the column order of the table.
    database.Change("REPLACE INTO relations VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)", user, relation.other, relation.state,
                    relation.blocks, relation.blocked, relation.blockReason, relation.wins, relation.losses,
                    relation.draws);
}

}  // namespace luminar::server
