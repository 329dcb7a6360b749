#pragma once

#include <cstdint>
#include <functional>
#include <span>

#include "base/Random.h"
#include "engine/Board.h"

namespace luminar::lab {

/// The position after `moves`, which must be legal.
Board Position(std::span<const int> moves = {});

int AnyLegalMove(const Board& board, Random& random);

/// Plays to the end, passing where a side must and asking `choose` otherwise.
void PlayOut(Board& board, const std::function<int(const Board&)>& choose);

/// Runs the jobs 0 to count - 1 on several threads. Each has random numbers of its own, so what they work out does
/// not depend on the number of threads.
void RunJobs(int count, int threads, Random& random, const std::function<void(int, Random&)>& job);

/// The number of ways in which the next `depth` turns can go; a pass is a turn and a finished game is one way.
std::uint64_t Perft(Board& board, int depth);

}  // namespace luminar::lab
