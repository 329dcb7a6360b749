#include "tools/lab/Training.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdio>
#include <deque>

#include "base/BinaryWriter.h"
#include "engine/AI.h"
#include "tools/lab/Duel.h"
#include "tools/lab/Games.h"
#include "tools/lab/Regression.h"

namespace luminar::lab {

namespace {

constexpr int DEPTH = 4;
/// Games differ by opening with random moves, and by slips up to a turn that is drawn for each game.
constexpr int RANDOM_TURNS = 6;
constexpr int LAST_SLIP_TURN = 44;
constexpr double SLIP_CHANCE = 0.12;
/// One set of tables serves the whole game; the last positions would teach it to count discs.
constexpr int MIN_EMPTY = 10;
/// A position is worth a blend of its own search value and the worth of the next position. The further the blend
/// reaches towards the final score, the less it depends on the old tables, and the noisier it is.
constexpr double REACH = 0.93;
constexpr double CAUTION = 60;
constexpr std::size_t ROUNDS_REMEMBERED = 4;
constexpr int WARM_UP_ROUNDS = 5, WARM_UP_SHARE = 4;
constexpr int PATIENCE = 2;
constexpr int TRIAL_GAMES = 2000, TRIAL_OPENING_TURNS = 8;

struct Turn {
    Sample sample;
    GridState mover;
    int numEmpty;
    double value;  ///< in discs, for the mover
    bool slipped;
};

std::vector<Sample> Label(const std::vector<Turn>& turns, const Board& end) {
    std::vector<Sample> samples;
    double forBlack = end.GetLead(GridState::BLACK);
    for (auto turn = turns.rbegin(); turn != turns.rend(); ++turn) {
        const int sign = turn->mover == GridState::BLACK ? 1 : -1;
        const double reach =
            turn->slipped ? 0 : REACH;  // what follows a slip says nothing about the position before it
        forBlack = reach * forBlack + (1 - reach) * sign * turn->value;
        if (turn->numEmpty < MIN_EMPTY) continue;
        samples.push_back(turn->sample);
        samples.back().discs = static_cast<float>(sign * forBlack);
    }
    return samples;
}

std::vector<Sample> PlayItself(const Player& player, Random& random) {
    const LevelData& level = player.level;
    AI ai(level.aiType, player.evaluator, nullptr, nullptr, {}, random.NextBits());
    ai.SetLevel(level.bookLength, level.depthMid, level.depthWLD, level.depthExact);
    const int lastSlip = random.Next(LAST_SLIP_TURN);

    std::vector<Turn> turns;
    Board board = Position();
    PlayOut(board, [&](const Board& now) {
        const int best = ai.Search(now);
        const bool wanders = now.turns < RANDOM_TURNS || (now.turns <= lastSlip && random.NextDouble() < SLIP_CHANCE);
        const int move = wanders ? AnyLegalMove(now, random) : best;

        const int numEmpty = now.GetDiskNum(GridState::EMPTY);
        const double unit = numEmpty <= level.depthExact ? 1 : Evaluator::PATTERN_DISK_VALUE;
        const double value = std::clamp<double>(ai.GetSearchValue() / unit, -Board::NUM_SQUARES, Board::NUM_SQUARES);
        turns.push_back({Sample::Of(now), now.currentColor, numEmpty, value, move != best});
        return move;
    });
    return Label(turns, board);
}

Player PatternPlayer(std::span<const std::int32_t> tables) {
    auto evaluator = std::make_shared<Evaluator>(AIType::PATTERN);
    evaluator->SetEval(tables);
    return {Player::SearchLevel(AIType::PATTERN, DEPTH), evaluator};
}

Bytes TableFile(std::span<const std::int32_t> tables) {
    BinaryWriter writer;
    for (std::int32_t value : tables) writer.WriteInt32(value);
    return writer.bytes();
}

}  // namespace

void Training::Run(Random random, const std::function<void(ByteView)>& keep) const {
    const Player liberty{Player::SearchLevel(AIType::LIBERTY, DEPTH)};
    const Duel trial{TRIAL_GAMES, TRIAL_OPENING_TURNS, threads};
    Player best = PatternPlayer({});
    std::vector<Sample> samples;
    std::deque<std::size_t> roundSizes;

    for (int round = 1, failures = 0; round <= maxRounds && failures < PATIENCE; ++round) {
        // The first rounds improve fast on few games, and need not prove themselves.
        const bool warmingUp = round <= WARM_UP_ROUNDS;
        std::vector<std::vector<Sample>> games(warmingUp ? gamesPerRound / WARM_UP_SHARE + 1 : gamesPerRound);
        RunJobs(static_cast<int>(games.size()), threads, random,
                [&](int game, Random& dice) { games[game] = PlayItself(best, dice); });

        while (roundSizes.size() >= (warmingUp ? 1 : ROUNDS_REMEMBERED)) {
            samples.erase(samples.begin(), samples.begin() + roundSizes.front());
            roundSizes.pop_front();
        }
        const std::size_t kept = samples.size();
        for (const auto& game : games) samples.insert(samples.end(), game.begin(), game.end());
        roundSizes.push_back(samples.size() - kept);

        const std::vector<std::int32_t> tables = FitTables(samples, CAUTION, threads);
        const Player challenger = PatternPlayer(tables);
        const double percent = trial.Play(challenger, best, random.Fork()).Percent();
        fmt::print(
            "round {}: {} positions, {:.1f}% against the best so far, {:.1f}% against the liberty evaluator\n", round,
            samples.size(), percent,
            Duel{TRIAL_GAMES / 5, TRIAL_OPENING_TURNS, threads}.Play(challenger, liberty, random.Fork()).Percent());
        std::fflush(stdout);

        failures = warmingUp || percent > 50 ? 0 : failures + 1;
        if (failures > 0) continue;
        best = challenger;
        keep(TableFile(tables));
    }
}

}  // namespace luminar::lab
