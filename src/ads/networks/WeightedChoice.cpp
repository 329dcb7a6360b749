/*
 * Draws an index by walking the weights until a random number below their sum is used up.
 */
#include "ads/networks/WeightedChoice.h"

#include "base/Numbers.h"

namespace luminar {

int ChoiceRandomIndex(std::span<const int> priorities, Random& random) {
    if (priorities.size() <= 1) return Count(priorities) - 1;

    const auto weightAt = [&](int index) -> std::uint64_t { return std::max(priorities[index], 0); };
    std::uint64_t sum = 0;
    for (int index = 0; index < Count(priorities); ++index) sum += weightAt(index);
    if (sum == 0) return random.Next(Count(priorities));

    int index = 0;
    // With priorities 2, 0, 3 the sum is 5: a rest of 1 picks index 0, while a rest of 2 falls to
    // 0, passes the zero weight because 0 >= 0, and picks index 2.
    for (std::uint64_t rest = random.NextBits() % sum; rest >= weightAt(index); ++index) rest -= weightAt(index);
    return index;
}

}  // namespace luminar
