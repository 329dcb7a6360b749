/*
 * Reads and counts the reports that the game sends when a game ends. A handler reads the form into
 * an outcome or a `PlayedGame`, asks `IsNewReport` whether it is a repeat, and only then counts
 * it. Tallies are loaded, changed and saved as a whole.
 */
#include "server/api/GameReport.h"

#include "base/Numbers.h"
#include "server/api/Handlers.h"
#include "server/api/Profiles.h"

namespace luminar::server {
namespace {

constexpr Range DISCS{0, 64};
constexpr int MOST_TURNS = 128;  // with passes

}  // namespace

Outcome ReadOutcome(const Fields& fields) {
    const int result = fields.Int("result");
    // Checked before the cast, which would accept any number. It relies on the outcomes being
    // numbered without gaps from `NONE` to `DRAW`.
    Require(result >= ToInt(Outcome::NONE) && result <= ToInt(Outcome::DRAW), ResponseCode::UNKNOWN_RESULT);
    return static_cast<Outcome>(result);
}

PlayedGame ReadPlayedGame(const Fields& fields) {
    const Outcome outcome = ReadOutcome(fields);
    Require(outcome != Outcome::NONE, ResponseCode::UNKNOWN_RESULT);
    const bool black = fields.Int("stone", {1, 2}) == 1;
    // The caller's colour picks the fields: with "stone" 2, "bnum" 30 and "wnum" 34, he has 34
    // discs and the other 30. A negative "turn" becomes 0, but one above 128 is refused.
    return {
        .outcome = outcome,
        .black = black,
        .ownDiscs = fields.Int(black ? "bnum" : "wnum", DISCS),
        .otherDiscs = fields.Int(black ? "wnum" : "bnum", DISCS),
        .turns = std::max(fields.OptionalInt("turn", {.most = MOST_TURNS}), 0),
        .seconds = fields.OptionalInt("ptime", {.least = 0}),
        .retry = fields.OptionalInt("retry") > 0,
    };
}

bool IsNewReport(Call& call, Mode mode) {
    return call.store.games.RememberReport(call.user.id, mode, call.fields.Fingerprint());
}

// Adds without asking whether the report is new, so a repeat must be stopped before this.
void CountGame(Call& call, Mode mode, const PlayedGame& game, int subject) {
    Tally tally = call.store.games.LoadTally(call.user.id, mode, subject);
    tally.Add(game);
    call.store.games.SaveTally(call.user.id, mode, subject, tally);
}

void EndStreak(Call& call, Mode mode) {
    Tally tally = call.store.games.LoadTally(call.user.id, mode);
    tally.streak = 0;
    call.store.games.SaveTally(call.user.id, mode, GameTable::WHOLE_MODE, tally);
}

void SendStanding(Call& call, Mode mode) {
    SendLives(call);
    SendStatistics(call, mode);
}

}  // namespace luminar::server
