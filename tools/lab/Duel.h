#pragma once

#include <memory>

#include "base/Random.h"
#include "engine/Evaluator.h"
#include "engine/LevelData.h"

namespace luminar::lab {

struct Player {
    LevelData level;
    std::shared_ptr<const Evaluator> evaluator = Evaluator::Shared(level.aiType);

    /// A level that only searches: no book, no random turns, the last ten squares solved.
    static LevelData SearchLevel(AIType aiType, int depth);
};

struct Score {
    int wins = 0;
    int losses = 0;
    int draws = 0;

    /// The percentage of the points won, a draw being half a point.
    double Percent() const { return 100 * (wins + draws / 2.0) / (wins + losses + draws); }
};

/// A series of games in pairs: both of a pair start with the same random moves, and the players swap colours.
struct Duel {
    int games = 100;
    int openingTurns = 0;
    int threads = 1;

    /// The score of `first`.
    Score Play(const Player& first, const Player& second, Random random) const;
};

}  // namespace luminar::lab
