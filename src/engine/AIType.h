#pragma once

namespace luminar {

/// The kind of computer player; also decides which running totals a Board keeps and which tables an Evaluator has.
enum class AIType { NONE, PATTERN, LIBERTY, TOL_MEK, MANY, PATTERN_REVERSE };

/// What a level does on a random turn: it plays by one of the point tables, or (RANK_DOWN) searches one ply less.
enum class RandomType { NONE, WORST, EASY, NORMAL, RANK_DOWN };

/// The schedules that say how likely a random turn is as the game goes on.
enum class RandomFrequency {
    // clang-format off
    MANY_HIGH, LITTLE_LOW,
    ATO_1, ATO_2, ATO_3, ATO_4, ATO_5, ATO_6, ATO_7, ATO_8,
    ATO_9, ATO_10, ATO_11, ATO_12, ATO_13, ATO_14, ATO_15, ATO_16,
    // clang-format on
};

}  // namespace luminar
