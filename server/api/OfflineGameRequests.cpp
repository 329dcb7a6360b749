/*
 * Records finished games of the challenge, daily and local modes, and lists the caller's tallies
 * by level or by day. The finish handlers read their fields first, change tallies only when
 * `IsNewReport` accepts the report, and send the standing either way. A challenge or daily game is
 * first counted for its own level or day, and then `SettleSoloGame` deals with the mode, the
 * history, the streak and the life.
 */
#include "base/Numbers.h"
#include "base/Text.h"
#include "server/api/GameReport.h"
#include "server/api/Handlers.h"
#include "server/api/Profiles.h"

namespace luminar::server {
namespace {

constexpr Range LEVELS{1, 100};
constexpr int PIECES_PER_DAY = 3;

Json SubjectRow(const Tally& tally) {
    Json row = TallyCounters(tally);
    row["occupancy_max"] = tally.bestOccupancy;
    row["pTime_max"] = tally.winSecondsMax;
    row["pTime_min"] = tally.winSecondsMin;
    return row;
}

void SendLevels(Call& call, Range levels) {
    Json& rows = call.GameRecord("challenge") = Json::array();
    for (const auto& [level, tally] :
         call.store.games.LoadTallies(call.user.id, Mode::CHALLENGE, levels.least, levels.most)) {
        Json& row = rows.emplace_back(SubjectRow(tally));
        row["level"] = level;
        row["get_star_max"] = tally.Stars();
    }
}

/// What a game against the computer does whatever its level or day.
void SettleSoloGame(Call& call, Mode mode, const PlayedGame& game) {
    CountGame(call, mode, game);
    RecordHistory(call);
    // A draw goes past this line, so it ends the streak and costs a life as a loss does.
    if (game.outcome == Outcome::WIN) return;
    EndStreak(call, mode);
    SpendLife(call);
}

void CountLevel(Call& call, int level, const PlayedGame& game) {
    // Loaded before `CountGame`, because the question is what the player had done before this
    // game. A win at the first try gives {level, true, true}, a first win after losses {level,
    // false, true}, and games after that add nothing, so a player counts once at most in each
    // number.
    const Tally before = call.store.games.LoadTally(call.user.id, Mode::CHALLENGE, level);
    const bool firstPlay = before.Plays() == 0;
    const bool firstWin = before.Wins() == 0 && game.outcome == Outcome::WIN;
    if (firstPlay || firstWin) call.store.games.AddToLevelTotal({level, firstPlay, firstWin});
    CountGame(call, Mode::CHALLENGE, game, level);
}

int ReadDay(const Fields& fields) {
    const int day = fields.Int("did", {1000'01'01, 9999'12'31});
    // The range alone lets impossible days through: 20240230 is day 30 of month 2 in 2024, which
    // has 29 days, and is refused here.
    Require(day % 100 >= 1 && day % 100 <= DateTime::DaysInMonth(day / 10000, day / 100 % 100));
    return day;
}

/// Sets of a day's pieces, a bit for each.
struct DayPieces {
    int all = 0;
    int owned = 0;
};

DayPieces ReadPieces(const Fields& fields) {
    const std::vector<int> flags = fields.IntList("piece", {0, 1});
    Require(Count(flags) <= PIECES_PER_DAY);
    // One bit for each flag sent: 1,0,1 gives all = 7 and owned = 5. The check above keeps the
    // bits within the three that `PieceFlags` writes.
    DayPieces pieces{.all = (1 << Count(flags)) - 1};
    for (int i = 0; i < Count(flags); ++i) pieces.owned |= flags[i] << i;
    return pieces;
}

std::string PieceFlags(int owned) {
    return fmt::format("{},{},{}", owned & 1, owned >> 1 & 1, owned >> 2 & 1);
}

/// More discs are not enough: the win must bring a new piece, unless the day has none left.
void SettleDay(Call& call, int day, PlayedGame game, DayPieces pieces) {
    Tally tally = call.store.games.LoadTally(call.user.id, Mode::DAILY, day);
    // Both tests need the pieces from before this game. With 1 stored of a day's 7, a win that
    // reports 3 brings a new bit and stands, while one that reports 1 again becomes a loss; with 7
    // stored, any win stands.
    const bool newPiece = (pieces.owned & ~tally.pieces) != 0;
    const bool cleared = (pieces.all & ~tally.pieces) == 0;
    if (game.outcome == Outcome::WIN && !newPiece && !cleared) game.outcome = Outcome::LOSS;

    const int bestOccupancy = tally.bestOccupancy;
    tally.Add(game);
    // Only what still counts as a win may change the best occupancy, whereas the pieces below are
    // merged whatever the outcome.
    if (game.outcome != Outcome::WIN) tally.bestOccupancy = bestOccupancy;
    tally.pieces |= pieces.owned;
    call.store.games.SaveTally(call.user.id, Mode::DAILY, day, tally);
    SettleSoloGame(call, Mode::DAILY, game);
}

}  // namespace

void LoadChallenge(Call& call) {
    SendLevels(call, LEVELS);
}

void FinishChallenge(Call& call) {
    const int level = call.fields.Int("level", LEVELS);
    const PlayedGame game = ReadPlayedGame(call.fields);
    if (IsNewReport(call, Mode::CHALLENGE)) {
        CountLevel(call, level, game);
        SettleSoloGame(call, Mode::CHALLENGE, game);
    }
    SendStanding(call, Mode::CHALLENGE);
    SendLevels(call, {level, level});
    SendChallengeProgress(call);
}

// Only here is the month sent: the game rebuilds its calendar from it, and would forget which pieces are new.
void LoadDaily(Call& call) {
    // Days are stored as year, month and day in one number, so June 2024 spans 20240601 to
    // 20240631. Ending at 31 serves shorter months too, as `ReadDay` admits no day past a month's
    // end.
    const int month = MonthKey(call.now);
    Json& rows = call.GameRecord("daily") = Json::array();
    for (const auto& [day, tally] :
         call.store.games.LoadTallies(call.user.id, Mode::DAILY, month * 100 + 1, month * 100 + 31)) {
        Json& row = rows.emplace_back(SubjectRow(tally));
        row["time"] = std::to_string(day);
        row["piece_data"] = PieceFlags(tally.pieces);
    }
}

void FinishDaily(Call& call) {
    const int day = ReadDay(call.fields);
    const PlayedGame game = ReadPlayedGame(call.fields);
    const DayPieces pieces = ReadPieces(call.fields);
    if (IsNewReport(call, Mode::DAILY)) SettleDay(call, day, game, pieces);
    SendStanding(call, Mode::DAILY);
}

void FinishLocal(Call& call) {
    const PlayedGame game = ReadPlayedGame(call.fields);
    if (IsNewReport(call, Mode::LOCAL)) {
        // Unlike `SettleSoloGame`, this records no history and spends no life.
        CountGame(call, Mode::LOCAL, game);
        if (game.outcome != Outcome::WIN) EndStreak(call, Mode::LOCAL);
    }
    SendStanding(call, Mode::LOCAL);
}

void SendChallengeProgress(Call& call) {
    Json& rows = call.answer["challenge_progress"] = Json::array();
    for (const LevelTotal& total : call.store.games.LoadLevelTotals()) {
        Json& row = rows.emplace_back();
        row["level"] = total.level;
        row["num_play_user"] = total.players;
        row["num_clear_user"] = total.winners;
    }
}

}  // namespace luminar::server
