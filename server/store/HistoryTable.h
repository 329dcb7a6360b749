#pragma once

#include "server/store/Database.h"

namespace luminar::server {

struct HistoryEntry {
    int id = 0;
    bool locked = false;
    std::string json;
};

/// The recorded games that each player can replay.
class HistoryTable final : public Table {
public:
    static constexpr int MOST_KEPT = 30;
    static constexpr int MOST_LOCKED = 5;

    using Table::Table;

    /// Makes room by dropping the oldest entry that is not locked.
    void Add(int user, std::string_view json);
    /// Newest first.
    std::vector<HistoryEntry> Load(int user);
    /// Does nothing to another player's entry.
    void SetLocked(int user, int id, bool locked);
    int CountLocked(int user);
};

}  // namespace luminar::server
