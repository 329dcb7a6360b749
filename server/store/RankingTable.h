#pragma once

#include "server/store/Database.h"

namespace luminar::server {

/// A month as rankings and contests name it: yyyymm.
inline int MonthKey(DateTime time) {
    return time.Year() * 100 + time.Month();
}

struct Score {
    int user = 0;
    int points = 0;
};

struct TeamTotal {
    int members = 0;
    std::int64_t points = 0;
};

/// Tournament points by month, and the monthly contest in which a team has the points of its members.
class RankingTable final : public Table {
public:
    /// Stands for a month in the ranking of all time.
    static constexpr int ALL_TIME = 0;

    using Table::Table;

    /// Counts for that month, for all time and for the player's team.
    void AddPoints(int user, int month, int points);
    std::optional<int> FindPoints(int user, int month);
    std::vector<Score> LoadBest(int month, int most);
    /// The player and all his friends, best first.
    std::vector<Score> LoadAmongFriends(int user, int month);
    int CountAbove(int month, int points);

    std::optional<int> FindTeam(int user, int month);
    /// A player who changes teams takes his points along.
    void JoinTeam(int user, int month, int team);
    TeamTotal LoadTeamTotal(int month, int team);

private:
    void AddToTeam(int month, int team, TeamTotal gain);
};

}  // namespace luminar::server
