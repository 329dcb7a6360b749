/*
 * Sets up positions, plays games to the end and spreads numbered jobs over threads. Position and
 * PlayOut put moves on the board through Play, which throws when one is refused, so a bad move
 * stops the run at once. RunJobs deals out job numbers from a shared counter, while Perft walks a
 * single board by playing and undoing moves.
 */
#include "tools/lab/Games.h"

#include <atomic>
#include <future>
#include <stdexcept>
#include <vector>

namespace luminar::lab {

namespace {

void Play(Board& board, int move) {
    if (board.Movable(move) == 0) throw std::runtime_error("illegal move after " + board.CreateRecordData());
}

}  // namespace

Board Position(std::span<const int> moves) {
    Board board;
    board.InitBoardData(true);
    for (int move : moves) move == Board::PASS ? board.Pass() : Play(board, move);
    return board;
}

int AnyLegalMove(const Board& board, Random& random) {
    const std::vector<int> moves = board.GetCanMovableList();
    return moves.at(random.Next(static_cast<int>(moves.size())));
}

void PlayOut(Board& board, const std::function<int(const Board&)>& choose) {
    while (!board.IsGameEnd()) board.CanPlay() ? Play(board, choose(board)) : board.Pass();
}

void RunJobs(int count, int threads, Random& random, const std::function<void(int, Random&)>& job) {
    std::vector<Random> randoms;
    // The forks are drawn in job order before a worker starts, so job 7 gets the same numbers
    // whichever thread takes it.
    for (int index = 0; index < count; ++index) randoms.push_back(random.Fork());

    std::atomic<int> next = 0;
    std::vector<std::future<void>> workers(threads);
    for (auto& worker : workers) {
        worker = std::async(std::launch::async, [&] {
            for (int index = next++; index < count; index = next++) job(index, randoms[index]);
        });
    }
    for (auto& worker : workers) worker.get();
}

std::uint64_t Perft(Board& board, int depth) {
    const std::function<std::uint64_t(int, GridState, bool)> count = [&](int left, GridState color,
                                                                         bool passed) -> std::uint64_t {
        if (left == 0) return 1;
        std::uint64_t leaves = 0;
        for (int pos : ALL_SQUARES) {
            if (board.Flip(color, pos) == 0) continue;
            leaves += count(left - 1, Board::GetOpponent(color), false);
            board.Unflip();
        }
        // Each branch counts at least 1, so 0 means that no move was found. The first such turn is
        // a pass and uses up one of the turns left; a second in a row ends the game, which counts
        // as 1.
        if (leaves > 0) return leaves;
        return passed ? 1 : count(left - 1, Board::GetOpponent(color), true);
    };
    return count(depth, board.currentColor, false);
}

}  // namespace luminar::lab
