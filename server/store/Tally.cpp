/*
 * Adds reported games to running sums and extremes, from which averages and stars are worked out
 * when asked for.
 */
#include "server/store/Tally.h"

#include <algorithm>
#include <array>

#include "base/Numbers.h"

namespace luminar::server {
namespace {

// A best occupancy of 65 earns two stars, 64 only one.
constexpr std::array STAR_OCCUPANCIES{51, 65, 80};

int RoundedQuotient(std::int64_t sum, int count) {
    return count == 0 ? 0 : RoundToInt(static_cast<double>(sum) / count);
}

}  // namespace

int PlayedGame::Occupancy() const {
    // 33 discs against 31 give 3300 / 64 = 51.6, so 52; an empty board gives 0.
    return RoundedQuotient(100 * ownDiscs, ownDiscs + otherDiscs);
}

void Tally::Add(const PlayedGame& game) {
    retries += game.retry;
    occupancySum += game.Occupancy();
    bestOccupancy = std::max(bestOccupancy, game.Occupancy());
    if (game.outcome == Outcome::DRAW) {
        ++draws;
    } else if (game.outcome == Outcome::LOSS) {
        ++losses;
        // A game without turns has no discs either, but is no perfect loss.
        perfectLosses += game.ownDiscs == 0 && game.turns > 0;
    } else {
        // Must be read before the win is counted: the minimums start at 0, which no later win
        // could beat.
        const bool first = Wins() == 0;
        ++(game.black ? blackWins : whiteWins);
        perfectWins += game.otherDiscs == 0;
        shortestWin = first ? game.turns : std::min(shortestWin, game.turns);
        winSecondsMin = first ? game.seconds : std::min(winSecondsMin, game.seconds);
        winSecondsMax = std::max(winSecondsMax, game.seconds);
        winSecondsSum += game.seconds;
        bestStreak = std::max(bestStreak, ++streak);
    }
}

int Tally::AverageOccupancy() const {
    return RoundedQuotient(occupancySum, Plays());
}

int Tally::AverageWinSeconds() const {
    return RoundedQuotient(winSecondsSum, Wins());
}

int Tally::Stars() const {
    return static_cast<int>(std::ranges::count_if(STAR_OCCUPANCIES, [&](int need) { return bestOccupancy >= need; }));
}

}  // namespace luminar::server
