#pragma once

#include <algorithm>

#include "base/Numbers.h"
#include "modes/data/ArcadeDataManager.h"

namespace luminar {

/// MY is the side of the left plate: the player of this device, or black for a spectator.
enum class WinnerType { NONE, MY, ENEMY, DRAW };

/// The discs at the end of a game, as one side sees them.
struct Score {
    int my = 0;
    int enemy = 0;

    Score Reversed() const { return {enemy, my}; }
    /// This side's share of the discs, from 0 to 1 and in percent.
    double Occupation() const { return static_cast<double>(my) / Total(); }
    int Percent() const { return RoundToInt(my * 100.0 / Total()); }
    int Stars() const { return ArcadeDataManager::CalcStarNum(Percent()); }
    /// One side has no disc left.
    bool IsPerfect() const { return my == 0 || enemy == 0; }
    WinnerType Winner() const {
        if (my == enemy) return WinnerType::DRAW;
        return my > enemy ? WinnerType::MY : WinnerType::ENEMY;
    }

private:
    int Total() const { return std::max(my + enemy, 1); }
};

}  // namespace luminar
