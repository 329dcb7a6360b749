#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace luminar {

/// A small seeded generator (SplitMix64) that gives the same numbers on every machine. Not for secrets.
class Random final {
public:
    explicit Random(std::uint64_t seed) : state(seed) {}

    std::uint64_t NextBits() {
        std::uint64_t bits = state += 0x9E3779B97F4A7C15;
        bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
        bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
        return bits ^ bits >> 31;
    }

    /// From `low` up to but without `high`; `low` when there is no such number.
    int Next(int low, int high) {
        if (high <= low) return low;
        return static_cast<int>(low + static_cast<std::int64_t>(NextBits() % (std::int64_t{high} - low)));
    }
    int Next(int high) { return Next(0, high); }

    /// From 0 up to but without 1.
    double NextDouble() { return static_cast<double>(NextBits() >> 11) * 0x1.0p-53; }
    float NextFloat(float low, float high) { return static_cast<float>(low + (high - low) * NextDouble()); }

    /// A generator of its own, for another thread or a longer job.
    Random Fork() { return Random(NextBits()); }

    template <class List>
    void Shuffle(List& list) {
        for (int i = static_cast<int>(std::size(list)) - 1; i > 0; --i) std::swap(list[i], list[Next(i + 1)]);
    }

private:
    std::uint64_t state;
};

}  // namespace luminar
