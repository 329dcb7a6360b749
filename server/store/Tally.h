#pragma once

#include <cstdint>

namespace luminar::server {

/// The online modes have the numbers that the game sends for them.
enum class Mode { CHALLENGE = 1, DAILY = 2, LOCAL = 3, FREE = 11, TOURNAMENT = 12, FRIEND = 21, PASSWORD = 22 };
enum class Outcome { NONE, WIN, LOSS, DRAW };

/// One game as its player reported it. The default is a game given up without a board.
struct PlayedGame {
    Outcome outcome = Outcome::LOSS;
    bool black = true;
    int ownDiscs = 0;
    int otherDiscs = 0;
    int turns = 0;  ///< 0 for a game that was thrown away.
    int seconds = 0;
    bool retry = false;

    /// The player's share of the discs in whole percent, rounded as the result screen rounds it.
    int Occupancy() const;
};

/// The sum of a player's games in one mode, at one level or on one day.
struct Tally {
    int blackWins = 0;
    int whiteWins = 0;
    int losses = 0;
    int draws = 0;
    int perfectWins = 0;
    int perfectLosses = 0;
    int retries = 0;
    int shortestWin = 0;
    std::int64_t occupancySum = 0;
    int bestOccupancy = 0;
    int winSecondsMin = 0;
    int winSecondsMax = 0;
    std::int64_t winSecondsSum = 0;
    int streak = 0;
    int bestStreak = 0;
    int pieces = 0;  ///< Of a day: a bit for each puzzle piece won.

    /// A win lengthens the streak. Ending it is left to the caller, as online play does that later.
    void Add(const PlayedGame& game);

    int Wins() const { return blackWins + whiteWins; }
    int Plays() const { return Wins() + losses + draws; }
    int AverageOccupancy() const;
    int AverageWinSeconds() const;
    int Stars() const;
};

}  // namespace luminar::server
