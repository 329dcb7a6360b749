/*
 * Answers the ranking of players, the monthly contest between teams, and the joining of a team.
 * Rankings are kept by month, and a contest's event id is that same month number, so one key links
 * points, teams and events. Team numbers are not stored with the names: they are places in the
 * configured list, counted from 1. Both team handlers end with `SendEvents`, which rebuilds the
 * event part of the answer from the store and the settings.
 */
#include "base/Numbers.h"
#include "base/Text.h"
#include "server/api/Handlers.h"
#include "server/api/Profiles.h"

namespace luminar::server {
namespace {

enum class Period { ALL_TIME = 1, THIS_MONTH = 11, LAST_MONTH = 12 };
enum class Category { POINTS = 2, OCCUPANCY = 12 };
enum class Audience { EVERYBODY = 1, FRIENDS = 2 };
enum class TeamSort { TOTAL = 3, AVERAGE = 4 };

constexpr Range ROWS{1, 100};
constexpr int UNRANKED = -1;

/// Each month has a contest, whose event id is the month. The game can look at this one and the two before.
constexpr const char* TERM_NAMES[] = {"current", "prev", "before"};
// A term less the least one is the number of months back, 0 to 2, which is also its index in
// `TERM_NAMES`.
constexpr Range TERMS{11, 13};
constexpr int FREE_PLAY_EVENT = 1;
constexpr int CONTEST_EVENT = 2;
constexpr int TEAM_SET = 1;
constexpr int NO_TEAM = 0;
// Unlike other messages, this one has bare line feeds.
constexpr const char* CONTEST_TEXT =
    "好きなチームを選んで参加しよう！\nトーナメントで獲得したポイントが\n"
    "チームのポイントになります。\n\n期間：【START_DATE】～【END_DATE】";

DateTime MonthStart(DateTime now, int monthsBack) {
    // Goes to the first of the month before it steps back, so the length of months does not
    // matter: 31 March becomes 1 March and then 1 February.
    return DateTime::From(now.Year(), now.Month(), 1).AddMonths(-monthsBack);
}

int ReadMonth(const Call& call) {
    switch (static_cast<Period>(call.fields.Int("rtype"))) {
    case Period::ALL_TIME: return RankingTable::ALL_TIME;
    case Period::THIS_MONTH: return MonthKey(call.now);
    case Period::LAST_MONTH: return MonthKey(MonthStart(call.now, 1));
    }
    // The cast accepts any number, so one that is no `Period` matches no case and ends up here.
    throw Refusal{ResponseCode::UNKNOWN_RANKING};
}

/// Equal points share a rank.
template <class Row>
int RankOf(int points, const std::vector<Row>& rows) {
    // Counts the rows with strictly more points, so 50, 40, 40, 30 rank 1, 2, 2, 4. The rows may
    // be in any order but must include everyone who is ahead.
    return 1 + static_cast<int>(std::ranges::count_if(rows, [&](const Row& row) { return row.points > points; }));
}

struct TeamRow {
    int team = 0;
    int points = 0;
    int members = 0;
};

std::vector<TeamRow> RankTeams(Call& call, int month, TeamSort sort) {
    std::vector<TeamRow> rows;
    // Totals are stored under the team's number, so reordering the configured teams would hand one
    // team's points to another.
    for (int team = 1; team <= Count(call.config.teams); ++team) {
        const TeamTotal total = call.store.rankings.LoadTeamTotal(month, team);
        // A team without members is divided by 1, not 0. Averages are rounded before they are
        // ranked: 100 points of 3 members and 66 of 2 both give 33 and share a rank, and the sort
        // below then puts the lower team number first.
        const int divisor = sort == TeamSort::AVERAGE ? std::max(total.members, 1) : 1;
        rows.push_back({team, RoundToInt(static_cast<double>(total.points) / divisor), total.members});
    }
    std::ranges::sort(rows, {}, [](const TeamRow& row) { return std::pair(-row.points, row.team); });
    return rows;
}

Json EventRow(int id, int type, DateTime start, DateTime end, std::string title) {
    Json row;
    row["event_id"] = id;
    row["type"] = type;
    row["start"] = start.ToString();
    row["end"] = end.ToString();
    row["title"] = std::move(title);
    return row;
}

void AddContest(Call& call, int monthsBack) {
    const DateTime start = MonthStart(call.now, monthsBack);
    const DateTime end = start.AddMonths(1).AddSeconds(-1);
    const int month = MonthKey(start);
    Json row = EventRow(month, CONTEST_EVENT, start, end, Format(call.config.contestTitle, start.Month()));
    row["param_1"] = TEAM_SET;
    row["body"] = CONTEST_TEXT;
    call.answer["event_data"]["master"].push_back(std::move(row));

    Json& choice = call.answer["event_user"][TERM_NAMES[monthsBack]];
    choice["event_id"] = month;
    // Team numbers start at 1, which leaves 0 free to say that the caller has joined none.
    choice["const_id"] = call.store.rankings.FindTeam(call.user.id, month).value_or(NO_TEAM);
}

}  // namespace

void GetRanking(Call& call) {
    const int month = ReadMonth(call);
    const auto category = static_cast<Category>(call.fields.Int("stype"));
    Require(category == Category::POINTS || category == Category::OCCUPANCY, ResponseCode::UNKNOWN_SCORE);
    const bool amongFriends = static_cast<Audience>(call.fields.Int("vtype", {1, 2})) == Audience::FRIENDS;
    const int rowCount = call.fields.Int("rnum", ROWS);

    RankingTable& rankings = call.store.rankings;
    // Friends are loaded without a row limit, since the caller's own rank is counted from them;
    // the list is cut to `rowCount` further down. Among everybody he may stand below the loaded
    // rows, so `CountAbove` asks the store instead.
    const std::vector<Score> scores =
        amongFriends ? rankings.LoadAmongFriends(call.user.id, month) : rankings.LoadBest(month, rowCount);
    const std::optional<int> own = rankings.FindPoints(call.user.id, month);

    Json& block = call.answer["ranking"];
    block["self_score"] = own.value_or(0);
    block["self_rank"] = !own ? UNRANKED : amongFriends ? RankOf(*own, scores) : 1 + rankings.CountAbove(month, *own);
    // "target_data" is emptied as well because `SendProfile` appends to it. The loop adds one
    // entry to each list, so both hold the same players in the same order.
    Json& list = block["list"] = call.answer["target_data"] = Json::array();
    for (const Score& score : std::span(scores).first(std::min(rowCount, Count(scores)))) {
        list.push_back({{"user_id", score.user}, {"rank", RankOf(score.points, scores)}, {"score", score.points}});
        SendProfile(call, *call.store.users.Find(score.user));
    }
}

void GetTeamRanking(Call& call) {
    const int sort = call.fields.Int("sort", {ToInt(TeamSort::TOTAL), ToInt(TeamSort::AVERAGE)});
    const int term = call.fields.Int("term", TERMS);
    const int month = MonthKey(MonthStart(call.now, term - TERMS.least));
    const std::vector<TeamRow> rows = RankTeams(call, month, static_cast<TeamSort>(sort));

    Json& block = call.answer["event_ranking"] = {{"sort", sort}, {"term", term}, {"list", Json::array()}};
    if (!rows.empty()) block["event_id"] = month;
    for (const TeamRow& row : rows) {
        block["list"].push_back({{"const_id", row.team},
                                 {"rank", RankOf(row.points, rows)},
                                 {"score", row.points},
                                 {"subscore", row.members}});
    }
    SendEvents(call);
}

void JoinTeam(Call& call) {
    const int month = MonthKey(call.now);
    // Only the current month's contest can be joined, though the two before it are sent as well.
    Require(call.fields.Int("evid") == month);
    call.store.rankings.JoinTeam(call.user.id, month, call.fields.Int("conid", {1, Count(call.config.teams)}));
    SendEvents(call);
}

void SendEvents(Call& call) {
    call.answer["event_user"] = Json::object();
    Json& events = call.answer["event_data"]["master"] = Json::array();
    for (const FreePeriod& period : call.store.service.LoadFreePeriods(call.now)) {
        events.push_back(EventRow(period.id, FREE_PLAY_EVENT, period.start, period.end, "ライフ無料期間"));
    }

    Json& teams = call.answer["event_data"]["const"] = Json::array();
    for (const std::string& name : call.config.teams) {
        // The count is taken before the row is added, so the first team gets 1, as in `RankTeams`.
        teams.push_back({{"const_id", Count(teams) + 1}, {"type", CONTEST_EVENT}, {"param", TEAM_SET}, {"name", name}});
    }
    // Without teams there is no contest, but the free periods above are still sent.
    if (teams.empty()) return;
    for (int monthsBack = 0; monthsBack < Count(TERM_NAMES); ++monthsBack) AddContest(call, monthsBack);
}

}  // namespace luminar::server
