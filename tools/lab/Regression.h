#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/Pattern.h"

namespace luminar {
class Board;
}

namespace luminar::lab {

/// A position with black to move, as the table entries that the evaluator would add up, and what it was worth.
struct Sample {
    std::array<std::uint16_t, NUM_PATTERN_ID + 1> entries;
    float discs = 0;

    /// An entry and its mirror image are listed as the same one, so they are learned together.
    static Sample Of(const Board& board);
};

/// The evaluator tables that predict the samples best, by least squares. `caution` pulls each entry towards
/// zero as that many samples would, which keeps rare patterns from taking wild values.
std::vector<std::int32_t> FitTables(std::span<const Sample> samples, double caution, int threads);

}  // namespace luminar::lab
