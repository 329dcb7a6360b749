/*
 * Keeps a player's pictures and cleared missions as rows under the user's number. A picture is
 * written whole on each save and read back by saved_order, so saving must leave that column alone.
 */
#include "server/store/CollectionTable.h"

namespace luminar::server {

std::vector<Picture> CollectionTable::LoadPictures(int user) {
    std::vector<Picture> pictures;
    Rows rows = database.Query(
        "SELECT picture, completed_at, owned, placed, fresh FROM pictures WHERE user = ? ORDER BY saved_order", user);
    for (Picture row; rows.Next(row.id, row.completedAt, row.owned, row.placed, row.fresh);) pictures.push_back(row);
    return pictures;
}

void CollectionTable::SavePicture(int user, const Picture& picture) {
    // An existing row is updated in place and keeps its saved_order. REPLACE would delete and
    // insert it anew, which could move the picture behind later ones.
    database.Change(
        "INSERT INTO pictures (user, picture, completed_at, owned, placed, fresh) VALUES (?1, ?2, ?3, ?4, ?5, ?6)"
        " ON CONFLICT (user, picture) DO UPDATE SET completed_at = ?3, owned = ?4, placed = ?5, fresh = ?6",
        user, picture.id, picture.completedAt, picture.owned, picture.placed, picture.fresh);
}

void CollectionTable::DeletePictures(int user) {
    database.Change("DELETE FROM pictures WHERE user = ?", user);
}

std::vector<int> CollectionTable::LoadMissions(int user) {
    return database.List<int>("SELECT mission FROM cleared_missions WHERE user = ? ORDER BY mission", user);
}

void CollectionTable::AddMission(int user, int mission) {
    // A mission cleared before is passed over without an error.
    database.Change("INSERT OR IGNORE INTO cleared_missions VALUES (?, ?)", user, mission);
}

void CollectionTable::DeleteMissions(int user) {
    database.Change("DELETE FROM cleared_missions WHERE user = ?", user);
}

}  // namespace luminar::server
