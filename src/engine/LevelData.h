#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/AIType.h"

namespace luminar {

class Random;

/// How one computer opponent plays.
struct LevelData {
    static constexpr int DEFAULT_BOOK_LENGTH = 0;
    static constexpr int DEFAULT_DEPTH_MID = 1;
    static constexpr int DEFAULT_DEPTH_WLD = 10;
    static constexpr int DEFAULT_DEPTH_EXAXT = 8;

    AIType aiType = AIType::NONE;
    int bookLength = DEFAULT_BOOK_LENGTH;  ///< the last turn on which the book is asked
    int depthMid = DEFAULT_DEPTH_MID;      ///< plies of the midgame search
    int depthWLD = DEFAULT_DEPTH_WLD;      ///< empty squares from which it solves for a win
    int depthExact = DEFAULT_DEPTH_EXAXT;  ///< empty squares from which it solves for the best score
    RandomType randomType = RandomType::EASY;
    RandomFrequency randomFrequency = RandomFrequency::MANY_HIGH;

    /// The schedule's rate, in percent, once `turn` turns have been played.
    int GetRandomTurnRate(int turn) const;
    /// Draws whether that turn is a random one. A rate r above 0 comes up r + 1 times in 100.
    bool IsRandomTurn(int turn, Random& random) const;
    std::string ToString() const;
};

/// One step of a schedule: the rate that holds from a turn on.
struct RandomTurnData {
    int startTurn;
    int rate;
};

/// Square values for one quarter of the board, by row and column from the corner.
using PointQuarter = std::array<std::array<int, 4>, 4>;

/// The ladder of computer opponents and the tables behind their random turns.
struct Levels {
    static constexpr int NUM_LEVELS = 100;
    static const std::array<LevelData, NUM_LEVELS> AI_LABEL_TABLE;
    static const std::map<RandomType, PointQuarter> RANDOM_POINT_TABLE;
    static const std::map<RandomFrequency, std::vector<RandomTurnData>> RANDOM_FREQUENCY_TABLE;
};

}  // namespace luminar
