/*
 * Stores the tallies, the level totals, the digest of each last report and the open games. Tallies
 * are loaded and saved whole, while level totals grow by gains added within the SQL. Several
 * writes name no columns, so their values must follow the order of the table's columns.
 */
#include "server/store/GameTable.h"

namespace luminar::server {

Tally GameTable::LoadTally(int user, Mode mode, int subject) {
    // Asks for a range of one subject. Without a row the map is empty, and operator[] then makes
    // the fresh Tally that is returned.
    return LoadTallies(user, mode, subject, subject)[subject];
}

// Both ends of the range are included. A subject without a row is missing from the map, not zero.
std::map<int, Tally> GameTable::LoadTallies(int user, Mode mode, int firstSubject, int lastSubject) {
    Rows rows = database.Query(
        "SELECT subject, black_wins, white_wins, losses, draws, perfect_wins, perfect_losses, retries, shortest_win,"
        " occupancy_sum, best_occupancy, win_seconds_min, win_seconds_max, win_seconds_sum, streak, best_streak,"
        " pieces FROM tallies WHERE user = ? AND mode = ? AND subject BETWEEN ? AND ?",
        user, mode, firstSubject, lastSubject);
    std::map<int, Tally> tallies;
    int subject = 0;
    Tally tally;
    // The order must match the SELECT, as columns are read by position. One Tally serves for all
    // rows because each row overwrites every field listed here.
    while (rows.Next(subject, tally.blackWins, tally.whiteWins, tally.losses, tally.draws, tally.perfectWins,
                     tally.perfectLosses, tally.retries, tally.shortestWin, tally.occupancySum, tally.bestOccupancy,
                     tally.winSecondsMin, tally.winSecondsMax, tally.winSecondsSum, tally.streak, tally.bestStreak,
                     tally.pieces)) {
        tallies.emplace(subject, tally);
    }
    return tallies;
}

void GameTable::SaveTally(int user, Mode mode, int subject, const Tally& tally) {
    database.Change("REPLACE INTO tallies VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)", user, mode,
                    subject, tally.blackWins, tally.whiteWins, tally.losses, tally.draws, tally.perfectWins,
                    tally.perfectLosses, tally.retries, tally.shortestWin, tally.occupancySum, tally.bestOccupancy,
                    tally.winSecondsMin, tally.winSecondsMax, tally.winSecondsSum, tally.streak, tally.bestStreak,
                    tally.pieces);
}

std::vector<LevelTotal> GameTable::LoadLevelTotals() {
    std::vector<LevelTotal> totals;
    Rows rows = database.Query("SELECT level, players, winners FROM level_totals ORDER BY level");
    for (LevelTotal total; rows.Next(total.level, total.players, total.winners);) totals.push_back(total);
    return totals;
}

void GameTable::AddToLevelTotal(const LevelTotal& gain) {
    // Adds to what is stored: 10 players and 4 winners with a gain of 1 and 1 become 11 and 5. The
    // first gain becomes the row itself.
    database.Change(
        "INSERT INTO level_totals VALUES (?1, ?2, ?3)"
        " ON CONFLICT DO UPDATE SET players = players + ?2, winners = winners + ?3",
        gain.level, gain.players, gain.winners);
}

bool GameTable::RememberReport(int user, Mode mode, std::string_view digest) {
    // The WHERE leaves an equal digest untouched, so no row changes and the result is false. Only
    // the last digest is kept: A, B, A gives true three times, A, A gives true and then false.
    return database.Change(
        "INSERT INTO last_reports VALUES (?1, ?2, ?3) ON CONFLICT DO UPDATE SET digest = ?3 WHERE digest <> ?3", user,
        mode, digest);
}

std::optional<OpenGame> GameTable::FindOpenGame(int user) {
    OpenGame game;
    Rows rows = database.Query("SELECT mode, opponent, counted FROM open_games WHERE user = ?", user);
    return rows.Next(game.mode, game.opponent, game.counted) ? std::optional(game) : std::nullopt;
}

void GameTable::SaveOpenGame(int user, const OpenGame& game) {
    database.Change("REPLACE INTO open_games VALUES (?, ?, ?, ?)", user, game.mode, game.opponent, game.counted);
}

void GameTable::CloseGame(int user) {
    // Does nothing when no game is open, so closing twice does no harm.
    database.Change("DELETE FROM open_games WHERE user = ?", user);
}

}  // namespace luminar::server
