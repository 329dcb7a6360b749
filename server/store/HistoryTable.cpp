/*
 * Keeps a player's recorded games as JSON entries with rising ids, which stand for their age. Each
 * Add also trims the list, with locked entries counted against the limit but not dropped.
 */
#include "server/store/HistoryTable.h"

namespace luminar::server {

void HistoryTable::Add(int user, std::string_view json) {
    database.Change("INSERT INTO history (user, entry) VALUES (?, ?)", user, json);
    // With 3 entries locked, the 27 newest unlocked ones stay and older ones go. LIMIT -1 means no
    // limit; SQLite takes OFFSET only together with a LIMIT.
    database.Change(
        "DELETE FROM history WHERE id IN"
        " (SELECT id FROM history WHERE user = ? AND locked = 0 ORDER BY id DESC LIMIT -1 OFFSET ?)",
        user, MOST_KEPT - CountLocked(user));
}

std::vector<HistoryEntry> HistoryTable::Load(int user) {
    std::vector<HistoryEntry> entries;
    Rows rows = database.Query("SELECT id, locked, entry FROM history WHERE user = ? ORDER BY id DESC", user);
    for (HistoryEntry entry; rows.Next(entry.id, entry.locked, entry.json);) entries.push_back(entry);
    return entries;
}

void HistoryTable::SetLocked(int user, int id, bool locked) {
    database.Change("UPDATE history SET locked = ? WHERE id = ? AND user = ?", locked, id, user);
}

int HistoryTable::CountLocked(int user) {
    // A count gives one row even when nothing matches, so there is a value to dereference.
    return *database.Find<int>("SELECT count(*) FROM history WHERE user = ? AND locked = 1", user);
}

}  // namespace luminar::server
