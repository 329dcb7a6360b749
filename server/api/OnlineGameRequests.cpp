// An online game is opened by its start and settled once:
//
//     winner       end report: counted and closed
//     loser, draw  end report: counted; leaving the room: paid for and closed
//     resigner     leaving the room: counted, paid for and closed
//
// The price, a life and the streak, waits for the leaving because the result screen still shows the streak. Whatever
// is left undone happens at the player's next start.

#include "server/api/GameReport.h"
#include "server/api/Handlers.h"

namespace luminar::server {
namespace {

Mode ReadMode(const Fields& fields) {
    const auto mode = static_cast<Mode>(fields.Int("gt"));
    Require(mode == Mode::FREE || mode == Mode::TOURNAMENT || mode == Mode::FRIEND || mode == Mode::PASSWORD,
            ResponseCode::UNKNOWN_GAME_TYPE);
    return mode;
}

void CountAgainstFriend(Call& call, int opponent, Outcome outcome) {
    Relation relation = call.store.relations.Load(call.user.id, opponent);
    if (relation.state == Friendship::NONE) return;
    ++(outcome == Outcome::WIN ? relation.wins : outcome == Outcome::LOSS ? relation.losses : relation.draws);
    call.store.relations.Save(call.user.id, relation);
}

void CountOnlineGame(Call& call, const OpenGame& open, const PlayedGame& game) {
    CountGame(call, open.mode, game);
    if (open.mode == Mode::FRIEND) CountAgainstFriend(call, open.opponent, game.outcome);
    if (open.mode == Mode::TOURNAMENT && game.Occupancy() > 0) {
        call.store.rankings.AddPoints(call.user.id, MonthKey(call.now), game.Occupancy());
    }
}

void PayForGame(Call& call, const OpenGame& open) {
    EndStreak(call, open.mode);
    SpendLife(call);
}

void SettleOnLeaving(Call& call, const OpenGame& open) {
    const Outcome outcome = ReadOutcome(call.fields);
    const bool gaveUp = !open.counted && (outcome == Outcome::LOSS || outcome == Outcome::DRAW);
    if (gaveUp) CountOnlineGame(call, open, ReadPlayedGame(call.fields));
    // Otherwise the game broke off without a result (a "win" here is the previous game's), and is void.
    if (gaveUp || open.counted) PayForGame(call, open);
    call.store.games.CloseGame(call.user.id);
}

}  // namespace

void EnterRoom(Call& call) {
    SendStanding(call, ReadMode(call.fields));
}

void StartOnlineGame(Call& call) {
    const OpenGame game{.mode = ReadMode(call.fields), .opponent = call.fields.Int("oppid")};
    Require(!call.user.IsLocked(Lock::ONLINE), ResponseCode::BARRED_FROM_PLAYING);

    const std::optional<OpenGame> earlier = call.store.games.FindOpenGame(call.user.id);
    const bool repeat =
        earlier && !earlier->counted && earlier->mode == game.mode && earlier->opponent == game.opponent;
    if (earlier && !repeat) {
        if (!earlier->counted) CountOnlineGame(call, *earlier, PlayedGame{});
        PayForGame(call, *earlier);
        SendStanding(call, earlier->mode);
    }
    call.store.games.SaveOpenGame(call.user.id, game);
    SendStanding(call, game.mode);
}

void EndOnlineGame(Call& call) {
    const Mode mode = ReadMode(call.fields);
    const PlayedGame game = ReadPlayedGame(call.fields);
    std::optional<OpenGame> open = call.store.games.FindOpenGame(call.user.id);
    if (open && !open->counted && IsNewReport(call, open->mode)) {
        CountOnlineGame(call, *open, game);
        RecordHistory(call);
        open->counted = true;
        if (game.outcome == Outcome::WIN) {
            call.store.games.CloseGame(call.user.id);
        } else {
            call.store.games.SaveOpenGame(call.user.id, *open);
        }
    }
    SendStanding(call, mode);
}

void LeaveRoom(Call& call) {
    const Mode mode = ReadMode(call.fields);
    if (const std::optional<OpenGame> open = call.store.games.FindOpenGame(call.user.id)) SettleOnLeaving(call, *open);
    SendStanding(call, mode);
    // The game reports a discarded password game as a friend game.
    if (mode == Mode::FRIEND) SendStanding(call, Mode::PASSWORD);
}

}  // namespace luminar::server
