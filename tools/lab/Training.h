#pragma once

#include <functional>

#include "base/Bytes.h"
#include "base/Random.h"

namespace luminar::lab {

/// Learns the pattern evaluator's tables from nothing. In each round the best player so far plays itself, tables are
/// fitted to the recent games, and they replace the best ones if they win a duel against them.
struct Training {
    int maxRounds = 20;
    int gamesPerRound = 30000;
    int threads = 1;

    /// Goes on until rounds stop helping, handing each improvement to `keep` as the content of a table file.
    void Run(Random random, const std::function<void(ByteView)>& keep) const;
};

}  // namespace luminar::lab
