#pragma once

#include "server/store/Database.h"

namespace luminar::server {

enum class Friendship {
    NONE = 0,
    ENDED_BY_ME = 1,
    ENDED_BY_OTHER = 2,
    ASKED_BY_ME = 5,
    ASKED_BY_OTHER = 6,
    FRIENDS = 10
};

/// How one player stands to another, seen from the first.
struct Relation {
    int other = 0;
    Friendship state = Friendship::NONE;
    bool blocks = false;
    bool blocked = false;
    int blockReason = 0;
    /// Their games in friend rooms.
    int wins = 0;
    int losses = 0;
    int draws = 0;
};

/// Friends, requests and blocks.
class RelationTable final : public Table {
public:
    using Table::Table;

    std::vector<Relation> LoadAll(int user);
    /// A blank relation for strangers.
    Relation Load(int user, int other);
    /// Also mirrors the friendship and the block on the other player's side.
    void Save(int user, const Relation& relation);

    int Count(int user, Friendship state);
    int CountBlocks(int user);

private:
    std::vector<Relation> LoadRange(int user, int firstOther, int lastOther);
    void SaveOneSide(int user, const Relation& relation);
};

}  // namespace luminar::server
