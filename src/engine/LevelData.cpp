/*
 * Holds the settings of the hundred computer opponents and decides how often one of them makes a
 * random turn. A level names a schedule by its RandomFrequency; GetRandomTurnRate walks the steps
 * of that schedule to the rate for a turn, and IsRandomTurn draws against that rate. A second
 * table gives square values for each RandomType. The tables are constant, so the one thing that
 * changes is the Random the caller passes in.
 */
#include "engine/LevelData.h"

#include <fmt/format.h>

#include "base/EnumName.h"
#include "base/Random.h"

namespace luminar {

// Boost.Describe needs the enumerators listed by hand, so one added to an enum must be added here
// too before it can be looked up by name.
BOOST_DESCRIBE_ENUM(AIType, NONE, PATTERN, LIBERTY, TOL_MEK, MANY, PATTERN_REVERSE)
BOOST_DESCRIBE_ENUM(RandomType, NONE, WORST, EASY, NORMAL, RANK_DOWN)
BOOST_DESCRIBE_ENUM(RandomFrequency, MANY_HIGH, LITTLE_LOW, ATO_1, ATO_2, ATO_3, ATO_4, ATO_5, ATO_6, ATO_7, ATO_8,
                    ATO_9, ATO_10, ATO_11, ATO_12, ATO_13, ATO_14, ATO_15, ATO_16)

using enum AIType;
using enum RandomFrequency;

// The position in the table is the level, and the columns follow the field order of LevelData, so
// swapping two of its int fields would silently change what the rows mean. Row 20 asks the book up
// to turn 2, searches 2 plies, solves for a win from 4 empty squares and for the best score from
// 2. From row 10 to row 89, each group of five differs only in its schedule. A missing row would
// still compile and leave a default LevelData at the end. RandomType is spelled out because its
// NONE would clash with that of AIType.
constinit const std::array<LevelData, Levels::NUM_LEVELS> Levels::AI_LABEL_TABLE{{
    {PATTERN_REVERSE, 0, 4, 0, 0, RandomType::WORST, LITTLE_LOW},  // 0
    {PATTERN_REVERSE, 0, 4, 0, 0, RandomType::WORST, ATO_12},
    {PATTERN_REVERSE, 0, 4, 0, 0, RandomType::WORST, ATO_10},
    {MANY, 0, 2, 0, 0, RandomType::WORST, LITTLE_LOW},
    {MANY, 0, 2, 0, 0, RandomType::WORST, ATO_12},
    {MANY, 0, 2, 0, 0, RandomType::EASY, ATO_10},
    {MANY, 0, 2, 0, 0, RandomType::EASY, ATO_8},
    {MANY, 0, 2, 0, 0, RandomType::EASY, ATO_6},
    {MANY, 0, 2, 0, 0, RandomType::NORMAL, ATO_5},
    {MANY, 0, 2, 0, 0, RandomType::NORMAL, ATO_3},
    {LIBERTY, 0, 2, 2, 0, RandomType::EASY, ATO_1},  // 10
    {LIBERTY, 0, 2, 2, 0, RandomType::EASY, ATO_2},
    {LIBERTY, 0, 2, 2, 0, RandomType::EASY, ATO_3},
    {LIBERTY, 0, 2, 2, 0, RandomType::EASY, ATO_4},
    {LIBERTY, 0, 2, 2, 0, RandomType::EASY, ATO_5},
    {PATTERN, 0, 2, 2, 0, RandomType::EASY, ATO_2},
    {PATTERN, 0, 2, 2, 0, RandomType::EASY, ATO_3},
    {PATTERN, 0, 2, 2, 0, RandomType::EASY, ATO_4},
    {PATTERN, 0, 2, 2, 0, RandomType::EASY, ATO_5},
    {PATTERN, 0, 2, 2, 0, RandomType::EASY, ATO_6},
    {LIBERTY, 2, 2, 4, 2, RandomType::NORMAL, ATO_3},  // 20
    {LIBERTY, 2, 2, 4, 2, RandomType::NORMAL, ATO_4},
    {LIBERTY, 2, 2, 4, 2, RandomType::NORMAL, ATO_5},
    {LIBERTY, 2, 2, 4, 2, RandomType::NORMAL, ATO_6},
    {LIBERTY, 2, 2, 4, 2, RandomType::NORMAL, ATO_7},
    {PATTERN, 2, 2, 4, 2, RandomType::NORMAL, ATO_4},
    {PATTERN, 2, 2, 4, 2, RandomType::NORMAL, ATO_5},
    {PATTERN, 2, 2, 4, 2, RandomType::NORMAL, ATO_6},
    {PATTERN, 2, 2, 4, 2, RandomType::NORMAL, ATO_7},
    {PATTERN, 2, 2, 4, 2, RandomType::NORMAL, ATO_8},
    {LIBERTY, 2, 4, 6, 4, RandomType::NORMAL, ATO_5},  // 30
    {LIBERTY, 2, 4, 6, 4, RandomType::NORMAL, ATO_6},
    {LIBERTY, 2, 4, 6, 4, RandomType::NORMAL, ATO_7},
    {LIBERTY, 2, 4, 6, 4, RandomType::NORMAL, ATO_8},
    {LIBERTY, 2, 4, 6, 4, RandomType::NORMAL, ATO_9},
    {PATTERN, 2, 4, 6, 4, RandomType::NORMAL, ATO_6},
    {PATTERN, 2, 4, 6, 4, RandomType::NORMAL, ATO_7},
    {PATTERN, 2, 4, 6, 4, RandomType::NORMAL, ATO_8},
    {PATTERN, 2, 4, 6, 4, RandomType::NORMAL, ATO_9},
    {PATTERN, 2, 4, 6, 4, RandomType::NORMAL, ATO_10},
    {LIBERTY, 4, 4, 8, 6, RandomType::NORMAL, ATO_7},  // 40
    {LIBERTY, 4, 4, 8, 6, RandomType::NORMAL, ATO_8},
    {LIBERTY, 4, 4, 8, 6, RandomType::NORMAL, ATO_9},
    {LIBERTY, 4, 4, 8, 6, RandomType::NORMAL, ATO_10},
    {LIBERTY, 4, 4, 8, 6, RandomType::NORMAL, ATO_11},
    {PATTERN, 4, 4, 8, 6, RandomType::NORMAL, ATO_8},
    {PATTERN, 4, 4, 8, 6, RandomType::NORMAL, ATO_9},
    {PATTERN, 4, 4, 8, 6, RandomType::NORMAL, ATO_10},
    {PATTERN, 4, 4, 8, 6, RandomType::NORMAL, ATO_11},
    {PATTERN, 4, 4, 8, 6, RandomType::NORMAL, ATO_12},
    {LIBERTY, 6, 4, 10, 8, RandomType::NORMAL, ATO_9},  // 50
    {LIBERTY, 6, 4, 10, 8, RandomType::NORMAL, ATO_10},
    {LIBERTY, 6, 4, 10, 8, RandomType::NORMAL, ATO_11},
    {LIBERTY, 6, 4, 10, 8, RandomType::NORMAL, ATO_12},
    {LIBERTY, 6, 4, 10, 8, RandomType::NORMAL, ATO_13},
    {PATTERN, 6, 4, 10, 8, RandomType::NORMAL, ATO_10},
    {PATTERN, 6, 4, 10, 8, RandomType::NORMAL, ATO_11},
    {PATTERN, 6, 4, 10, 8, RandomType::NORMAL, ATO_12},
    {PATTERN, 6, 4, 10, 8, RandomType::NORMAL, ATO_13},
    {PATTERN, 6, 4, 10, 8, RandomType::NORMAL, ATO_14},
    {LIBERTY, 8, 4, 12, 10, RandomType::NORMAL, ATO_11},  // 60
    {LIBERTY, 8, 4, 12, 10, RandomType::NORMAL, ATO_12},
    {LIBERTY, 8, 4, 12, 10, RandomType::NORMAL, ATO_13},
    {LIBERTY, 8, 4, 12, 10, RandomType::NORMAL, ATO_14},
    {LIBERTY, 8, 4, 12, 10, RandomType::NORMAL, ATO_15},
    {PATTERN, 8, 4, 12, 10, RandomType::NORMAL, ATO_11},
    {PATTERN, 8, 4, 12, 10, RandomType::NORMAL, ATO_12},
    {PATTERN, 8, 4, 12, 10, RandomType::NORMAL, ATO_13},
    {PATTERN, 8, 4, 12, 10, RandomType::NORMAL, ATO_14},
    {PATTERN, 8, 4, 12, 10, RandomType::NORMAL, ATO_15},
    {PATTERN, 8, 5, 12, 10, RandomType::NORMAL, ATO_11},  // 70
    {PATTERN, 8, 5, 12, 10, RandomType::NORMAL, ATO_12},
    {PATTERN, 8, 5, 12, 10, RandomType::NORMAL, ATO_13},
    {PATTERN, 8, 5, 12, 10, RandomType::NORMAL, ATO_14},
    {PATTERN, 8, 5, 12, 10, RandomType::NORMAL, ATO_15},
    {PATTERN, 10, 5, 12, 10, RandomType::NORMAL, ATO_11},
    {PATTERN, 10, 5, 12, 10, RandomType::NORMAL, ATO_12},
    {PATTERN, 10, 5, 12, 10, RandomType::NORMAL, ATO_13},
    {PATTERN, 10, 5, 12, 10, RandomType::NORMAL, ATO_14},
    {PATTERN, 10, 5, 12, 10, RandomType::NORMAL, ATO_15},
    {PATTERN, 10, 5, 12, 10, RandomType::NORMAL, ATO_11},  // 80
    {PATTERN, 10, 5, 12, 10, RandomType::NORMAL, ATO_12},
    {PATTERN, 10, 5, 12, 10, RandomType::NORMAL, ATO_13},
    {PATTERN, 10, 5, 12, 10, RandomType::NORMAL, ATO_14},
    {PATTERN, 10, 5, 12, 10, RandomType::NORMAL, ATO_15},
    {PATTERN, 10, 6, 12, 10, RandomType::NORMAL, ATO_7},
    {PATTERN, 10, 6, 12, 10, RandomType::NORMAL, ATO_8},
    {PATTERN, 10, 6, 12, 10, RandomType::NORMAL, ATO_9},
    {PATTERN, 10, 6, 12, 10, RandomType::NORMAL, ATO_10},
    {PATTERN, 10, 6, 12, 10, RandomType::NORMAL, ATO_11},
    {PATTERN, 10, 6, 14, 12, RandomType::RANK_DOWN, ATO_11},  // 90
    {PATTERN, 10, 6, 14, 12, RandomType::RANK_DOWN, ATO_12},
    {PATTERN, 10, 6, 14, 12, RandomType::RANK_DOWN, ATO_13},
    {PATTERN, 10, 7, 14, 12, RandomType::RANK_DOWN, ATO_14},
    {PATTERN, 10, 7, 14, 12, RandomType::RANK_DOWN, ATO_15},
    {PATTERN, 10, 7, 14, 12, RandomType::RANK_DOWN, ATO_11},
    {PATTERN, 10, 7, 14, 12, RandomType::RANK_DOWN, ATO_12},
    {PATTERN, 10, 7, 14, 12, RandomType::RANK_DOWN, ATO_13},
    {PATTERN, 10, 8, 14, 12, RandomType::RANK_DOWN, ATO_14},
    {PATTERN, 10, 8, 14, 12, RandomType::RANK_DOWN, ATO_15},
}};

// Entry [0][0] is the corner and [1][1] the square diagonally next to it. Each quarter is
// symmetric about that diagonal, so swapping row and column changes nothing. WORST is EASY with
// the signs turned: the corner goes from 100 to -100, the diagonal square from -70 to 70. The
// empty braces of NONE give sixteen zeros. NORMAL and RANK_DOWN hold equal values in separate
// entries, so a change to one does not reach the other.
const std::map<RandomType, PointQuarter> Levels::RANDOM_POINT_TABLE{
    {RandomType::NONE, {}},
    {RandomType::WORST, {{{-100, 50, 0, 0}, {50, 70, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}}},
    {RandomType::EASY, {{{100, -50, 0, 0}, {-50, -70, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}}},
    {RandomType::NORMAL, {{{100, -50, 10, 0}, {-50, -70, -5, -10}, {10, -5, -10, -5}, {0, -10, -5, 0}}}},
    {RandomType::RANK_DOWN, {{{100, -50, 10, 0}, {-50, -70, -5, -10}, {10, -5, -10, -5}, {0, -10, -5, 0}}}},
};

// A schedule must start at turn 0 and list its steps by rising turn, because the lookup stops at
// the first step that lies ahead. A step holds until the next begins: under ATO_9 the rate is 0 on
// turns 0 to 5, 35 on 6 to 11, 30 on 12 to 16, 25 on 17 to 22, 15 on 23 to 52 and 0 from 53 on.
const std::map<RandomFrequency, std::vector<RandomTurnData>> Levels::RANDOM_FREQUENCY_TABLE{
    {MANY_HIGH, {{0, 100}, {53, 50}}},
    {LITTLE_LOW, {{0, 0}, {6, 10}, {35, 40}, {41, 50}, {47, 60}, {53, 0}}},
    {ATO_1, {{0, 100}, {53, 50}}},
    {ATO_2, {{0, 50}, {6, 100}, {59, 50}}},
    {ATO_3, {{0, 100}, {47, 50}}},
    {ATO_4, {{0, 50}, {12, 100}, {59, 50}}},
    {ATO_5, {{0, 100}, {6, 90}, {12, 80}, {17, 70}, {23, 60}, {35, 50}}},
    {ATO_6, {{0, 50}, {23, 60}, {35, 70}, {41, 80}, {47, 90}, {53, 100}, {59, 50}}},
    {ATO_7, {{0, 90}, {6, 80}, {12, 70}, {17, 60}, {23, 50}, {35, 40}, {59, 50}}},
    {ATO_8, {{0, 40}, {23, 50}, {35, 60}, {41, 70}, {47, 80}, {53, 90}, {59, 50}}},
    {ATO_9, {{0, 0}, {6, 35}, {12, 30}, {17, 25}, {23, 15}, {53, 0}}},
    {ATO_10, {{0, 0}, {6, 15}, {35, 25}, {41, 30}, {47, 35}, {53, 0}}},
    {ATO_11, {{0, 0}, {6, 50}, {12, 40}, {17, 25}, {23, 10}, {53, 0}}},
    {ATO_12, {{0, 0}, {6, 20}, {35, 40}, {41, 30}, {47, 35}, {53, 0}}},
    {ATO_13, {{0, 0}, {6, 30}, {12, 25}, {17, 20}, {23, 10}, {53, 0}}},
    {ATO_14, {{0, 0}, {6, 10}, {35, 30}, {41, 25}, {47, 30}, {53, 0}}},
    {ATO_15, {{0, 0}, {12, 10}, {23, 10}, {35, 20}, {41, 10}, {47, 15}, {53, 0}}},
    {ATO_16, {{0, 0}}},
};

int LevelData::GetRandomTurnRate(int turn) const {
    // Checked before the table, so a level without random turns gets 0 whatever its schedule says.
    if (randomType == RandomType::NONE) return 0;
    int rate = 0;
    // A schedule without an entry in the table makes at throw std::out_of_range.
    for (const RandomTurnData& entry : Levels::RANDOM_FREQUENCY_TABLE.at(randomFrequency)) {
        // The last step already begun wins: for ATO_12 on turn 36 the steps at 0, 6 and 35 are
        // passed, the one at 41 ends the loop, and the rate is 40. A turn below 0 ends it at once
        // and leaves 0.
        if (entry.startTurn > turn) break;
        rate = entry.rate;
    }
    return rate;
}

// Each call at a rate above 0 takes a fresh number, so asking twice about one turn can give two
// answers.
bool LevelData::IsRandomTurn(int turn, Random& random) const {
    const int rate = GetRandomTurnRate(turn);
    // The test for 0 is needed because a draw of 0 would satisfy the comparison even at rate 0. It
    // comes first, so a turn with no chance leaves the generator's sequence untouched.
    return rate > 0 && rate >= random.Next(100);
}

std::string LevelData::ToString() const {
    return fmt::format(
        "LevelData aiType:{} bookLength:{} depthMid:{} depthWLD:{} depthExact:{} randomType:{} randomFrequency:{}",
        EnumName(aiType), bookLength, depthMid, depthWLD, depthExact, EnumName(randomType), EnumName(randomFrequency));
}

}  // namespace luminar
