/*
 * Stores each notice once, even one for everybody, and notes in a second table who has read it. A
 * notice is unread for a user as long as no such note exists.
 */
#include "server/store/NoticeTable.h"

namespace luminar::server {

int NoticeTable::Add(const Notice& notice) {
    database.Change("INSERT INTO notices (kind, recipient, title, body, lives, grants) VALUES (?, ?, ?, ?, ?, ?)",
                    notice.kind, notice.recipient, notice.title, notice.body, notice.lives, notice.grants);
    return database.LastInsertedId();
}

bool NoticeTable::Delete(int id) {
    // The notes go too, so that none is left for an id that no longer exists. The result speaks of
    // the notice alone.
    database.Change("DELETE FROM read_notices WHERE notice = ?", id);
    return database.Change("DELETE FROM notices WHERE id = ?", id);
}

std::vector<Notice> NoticeTable::LoadUnread(int user, Notice::Kind kind) {
    // The 0 is Notice::EVERYBODY, and must stay equal to it.
    Rows rows = database.Query(
        "SELECT id, recipient, title, body, lives, grants FROM notices WHERE recipient IN (0, ?1) AND kind = ?2"
        " AND NOT EXISTS (SELECT 1 FROM read_notices WHERE user = ?1 AND notice = id) ORDER BY id",
        user, kind);
    std::vector<Notice> notices;
    // The kind is set here because the query does not select it.
    Notice row{.kind = kind};
    while (rows.Next(row.id, row.recipient, row.title, row.body, row.lives, row.grants)) notices.push_back(row);
    return notices;
}

void NoticeTable::MarkRead(int user, int id) {
    database.Change("INSERT OR IGNORE INTO read_notices VALUES (?, ?)", user, id);
}

}  // namespace luminar::server
