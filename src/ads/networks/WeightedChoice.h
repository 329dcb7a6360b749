#pragma once

#include <span>

#include "base/Random.h"

namespace luminar {

/// An index drawn with the odds that the priorities give, or evenly when none is above 0. -1 for an empty list.
int ChoiceRandomIndex(std::span<const int> priorities, Random& random);

}  // namespace luminar
