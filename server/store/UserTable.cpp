/*
 * Loads and saves a user as one whole record, while searches give only ids to be loaded
 * afterwards. Icons lie in a table of their own, so loading a user does not read the image.
 */
#include "server/store/UserTable.h"

namespace luminar::server {

// A friend code already in use breaks the table's UNIQUE rule and no user is made. The row is read
// back because the schema fills in the other columns, such as both states with 10.
User UserTable::Create(std::string_view deviceHash, std::string_view deviceModel, int friendCode) {
    database.Change("INSERT INTO users (device_hash, device_model, friend_code) VALUES (?, ?, ?)", deviceHash,
                    deviceModel, friendCode);
    return *Find(database.LastInsertedId());
}

std::optional<User> UserTable::Find(int id) {
    Rows rows = database.Query(
        "SELECT device_hash, device_model, friend_code, booted, name, name_state, name_version, icon_state,"
        " icon_version, locks, ban, lives, lives_since, movie_ticket, movie_rewarded_at, answered_survey,"
        " answered_review, transfer_count FROM users WHERE id = ?",
        id);
    User user{.id = id};
    // The fields must stand in the order of the selected columns.
    const bool found = rows.Next(user.deviceHash, user.deviceModel, user.friendCode, user.booted, user.name,
                                 user.nameState, user.nameVersion, user.iconState, user.iconVersion, user.locks,
                                 user.ban, user.lives.count, user.lives.since, user.movieTicket, user.movieRewardedAt,
                                 user.answeredSurvey, user.answeredReview, user.transferCount);
    return found ? std::optional(std::move(user)) : std::nullopt;
}

// Writes every column but the friend code, so a record loaded earlier would undo changes made
// since: load and save within one write transaction. The table refuses negative lives.
void UserTable::Save(const User& user) {
    database.Change(
        "UPDATE users SET device_hash = ?, device_model = ?, booted = ?, name = ?, name_state = ?, name_version = ?,"
        " icon_state = ?, icon_version = ?, locks = ?, ban = ?, lives = ?, lives_since = ?, movie_ticket = ?,"
        " movie_rewarded_at = ?, answered_survey = ?, answered_review = ?, transfer_count = ? WHERE id = ?",
        user.deviceHash, user.deviceModel, user.booted, user.name, user.nameState, user.nameVersion, user.iconState,
        user.iconVersion, user.locks, user.ban, user.lives.count, user.lives.since, user.movieTicket,
        user.movieRewardedAt, user.answeredSurvey, user.answeredReview, user.transferCount, user.id);
}

std::optional<int> UserTable::FindByFriendCode(int friendCode) {
    return database.Find<int>("SELECT id FROM users WHERE friend_code = ?", friendCode);
}

std::optional<int> UserTable::FindNotBooted(std::string_view deviceHash) {
    // The condition on `booted` matches the partial index `users_not_booted`.
    return database.Find<int>("SELECT id FROM users WHERE device_hash = ? AND booted = 0", deviceHash);
}

std::vector<int> UserTable::Search(std::string_view part, int most) {
    // Unlike LIKE, instr() heeds case and takes % and _ literally. The newest accounts come first.
    return database.List<int>("SELECT id FROM users WHERE instr(name, ?) ORDER BY id DESC LIMIT ?", part, most);
}

std::optional<std::string> UserTable::FindIcon(int id) {
    return database.Find<std::string>("SELECT png FROM icons WHERE user = ?", id);
}

void UserTable::SaveIcon(int id, ByteView png) {
    database.Change("REPLACE INTO icons VALUES (?, ?)", id, png);
}

}  // namespace luminar::server
