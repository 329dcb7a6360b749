/*
 * Keeps points per user and month, with ALL_TIME as one more period in the same table, and a
 * running total per team and month. The totals are not summed up on reading, so whatever changes a
 * member's points or team must pass the same change to AddToTeam, as AddPoints and JoinTeam do.
 */
#include "server/store/RankingTable.h"

#include "server/store/RelationTable.h"

namespace luminar::server {
namespace {

std::vector<Score> ReadScores(Rows rows) {
    std::vector<Score> scores;
    for (Score score; rows.Next(score.user, score.points);) scores.push_back(score);
    return scores;
}

}  // namespace

void RankingTable::AddPoints(int user, int month, int points) {
    for (const int period : {month, ALL_TIME}) {
        database.Change("INSERT INTO scores VALUES (?1, ?2, ?3) ON CONFLICT DO UPDATE SET points = points + ?3", period,
                        user, points);
    }
    // Team totals are kept for the month only, so the gain is added once and not for ALL_TIME.
    if (const auto team = FindTeam(user, month)) AddToTeam(month, *team, {.points = points});
}

std::optional<int> RankingTable::FindPoints(int user, int month) {
    return database.Find<int>("SELECT points FROM scores WHERE month = ? AND user = ?", month, user);
}

std::vector<Score> RankingTable::LoadBest(int month, int most) {
    return ReadScores(database.Query(
        "SELECT user, points FROM scores WHERE month = ? ORDER BY points DESC, user LIMIT ?", month, most));
}

// The user's own id heads the list of friends, so he is ranked among them. Whoever has no score in
// that month is left out.
std::vector<Score> RankingTable::LoadAmongFriends(int user, int month) {
    // CROSS JOIN keeps the planner from walking the whole month in search of a few friends.
    return ReadScores(
        database.Query("SELECT user, points FROM (SELECT ?1 AS id UNION ALL SELECT other FROM relations WHERE user = "
                       "?1 AND state = ?3)"
                       " CROSS JOIN scores ON month = ?2 AND user = id ORDER BY points DESC, user",
                       user, month, Friendship::FRIENDS));
}

// Equal points are not above: with 50, 30 and 30, both players with 30 have one above them.
int RankingTable::CountAbove(int month, int points) {
    return *database.Find<int>("SELECT count(*) FROM scores WHERE month = ? AND points > ?", month, points);
}

std::optional<int> RankingTable::FindTeam(int user, int month) {
    return database.Find<int>("SELECT team FROM team_members WHERE month = ? AND user = ?", month, user);
}

void RankingTable::JoinTeam(int user, int month, int team) {
    // His points of the month move with him. With 40 points the former team loses one member and
    // 40 points, and the new one gains both; joining the same team again evens out.
    const int points = FindPoints(user, month).value_or(0);
    if (const auto former = FindTeam(user, month)) AddToTeam(month, *former, {.members = -1, .points = -points});
    // Comes after the look at the former team, which this overwrites.
    database.Change("REPLACE INTO team_members VALUES (?, ?, ?)", month, user, team);
    AddToTeam(month, team, {.members = 1, .points = points});
}

// Without a row, Next writes nothing and the total stays as it was made.
TeamTotal RankingTable::LoadTeamTotal(int month, int team) {
    TeamTotal total;
    database.Query("SELECT members, points FROM team_totals WHERE month = ? AND team = ?", month, team)
        .Next(total.members, total.points);
    return total;
}

void RankingTable::AddToTeam(int month, int team, TeamTotal gain) {
    // The gain may be negative, as when a member leaves.
    database.Change(
        "INSERT INTO team_totals VALUES (?1, ?2, ?3, ?4)"
        " ON CONFLICT DO UPDATE SET members = members + ?3, points = points + ?4",
        month, team, gain.members, gain.points);
}

}  // namespace luminar::server
