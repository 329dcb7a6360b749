/*
 * Plays the games as jobs that may run on several threads, each with its own board and seats. A
 * job writes only its own element of `leads`, so no lock is needed, and the score is counted after
 * all have finished.
 */
#include "tools/lab/Duel.h"

#include <vector>

#include "engine/AI.h"
#include "engine/BookManager.h"
#include "tools/lab/Games.h"

namespace luminar::lab {

namespace {

constexpr int SOLVED_SQUARES = 10;

/// A player at the board, taking its turns as it does in the game.
class Seat {
public:
    Seat(const Player& player, Random& dice)
        : level(player.level),
          random(dice),
          ai(level.aiType, player.evaluator, BookManager::Shared(GridState::BLACK),
             BookManager::Shared(GridState::WHITE), AI::RANDOM_POINT_TABLE.at(level.randomType), dice.NextBits()) {
        ai.SetLevel(level.bookLength, level.depthMid, level.depthWLD, level.depthExact);
    }

    int Move(const Board& board) {
        return ai.ChooseMove(board, level.IsRandomTurn(board.turns, random), level.randomType);
    }

private:
    // Must stay above `ai`, whose initializer reads it.
    LevelData level;
    Random& random;
    AI ai;
};

}  // namespace

LevelData Player::SearchLevel(AIType aiType, int depth) {
    return {aiType, 0, depth, SOLVED_SQUARES, SOLVED_SQUARES, RandomType::NONE};
}

Score Duel::Play(const Player& first, const Player& second, Random random) const {
    const std::uint64_t openingSeed = random.NextBits();
    std::vector<int> leads(games);
    RunJobs(games, threads, random, [&](int game, Random& dice) {
        // Both games of a pair get the same seed, as 6 / 2 and 7 / 2 are both 3. The opening has
        // its own generator, so the draws that the seats make from `dice` cannot change it. With
        // an odd number of games the last opening is played once, with `first` as black.
        Random opening = Random(openingSeed + game / 2).Fork();
        const GridState firstColor = game % 2 == 0 ? GridState::BLACK : GridState::WHITE;
        Seat firstSeat(first, dice), secondSeat(second, dice);
        Board board = Position();
        PlayOut(board, [&](const Board& now) {
            if (now.turns < openingTurns) return AnyLegalMove(now, opening);
            return (now.currentColor == firstColor ? firstSeat : secondSeat).Move(now);
        });
        leads[game] = board.GetLead(firstColor);
    });

    Score score;
    for (int lead : leads) ++(lead > 0 ? score.wins : lead < 0 ? score.losses : score.draws);
    return score;
}

}  // namespace luminar::lab
