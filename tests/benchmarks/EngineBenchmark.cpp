#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <new>
#include <string>

#include "engine/AI.h"
#include "tools/lab/Games.h"

namespace {
thread_local std::size_t allocations = 0;
}

void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(std::max<std::size_t>(size, 1))) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace luminar {
namespace {

constexpr int GAMES = 20;
constexpr int RANDOM_TURNS = 6;

/// The strongest level plays both sides of a fixed set of games. The node count is a fingerprint of its play: a
/// change that was meant only to make it faster must leave the count alone.
void StrongestLevel(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const auto ai = AI::ForLevel(AI::AI_LABEL_TABLE.back(), 1);
    Random random(1);
    std::vector<double> seconds;
    std::size_t searchAllocations = 0;

    for (auto _ : state) {
        Board board = lab::Position();
        lab::PlayOut(board, [&](const Board& now) {
            if (now.turns < RANDOM_TURNS) return lab::AnyLegalMove(now, random);
            const std::size_t allocationsBefore = allocations;
            const auto start = Clock::now();
            const int move = ai->Search(now);
            searchAllocations += allocations - allocationsBefore;
            seconds.push_back(std::chrono::duration<double>(Clock::now() - start).count());
            return move;
        });
    }

    std::ranges::sort(seconds);
    state.counters["median_move_s"] = seconds[seconds.size() / 2];
    state.counters["slowest_move_s"] = seconds.back();
    state.counters["allocations"] = static_cast<double>(searchAllocations);
    state.SetLabel(std::to_string(ai->GetNodeCount()) + " nodes");
}
BENCHMARK(StrongestLevel)->Iterations(GAMES)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace luminar
