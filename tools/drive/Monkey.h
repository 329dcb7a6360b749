#pragma once

#include "base/Random.h"
#include "tools/drive/Sight.h"

namespace luminar {

class Hand;
class Pace;

/// Taps, drags and types at random on whatever is touchable, and plays moves, but never confirms a quit.
class Monkey final {
public:
    Monkey(Hand& hand, Pace& pace, Random random) : hand(hand), pace(pace), random(random) {}

    /// False when the screen has offered nothing to touch for a long time.
    bool Act();

private:
    void PlayMoves();
    Vec2 Anywhere();

    Hand& hand;
    Pace& pace;
    Random random;
};

}  // namespace luminar
