/*
 * Tests the computer player against a plain minimax, its opening books, its move tables and its
 * level schedule, and then the worker that runs it in the background. The minimax tries all moves
 * without any pruning, so its values serve as the reference for the faster search. Random
 * positions come from fixed seeds, which keeps each run the same.
 */
#include "engine/AI.h"

#include <gmock/gmock.h>

#include <climits>
#include <set>

#include "base/Bytes.h"
#include "base/Log.h"
#include "engine/AIWorker.h"
#include "engine/BookManager.h"
#include "engine/Evaluator.h"
#include "tests/engine/Positions.h"
#include "tools/lab/Duel.h"

namespace luminar {
namespace {

using enum GridState;

/// Plain minimax, worth for `color`. Leaves are scored by `leaf`, finished games at `disc` a disc.
int Minimax(Board& board, GridState color, int depth, int disc, const std::function<int(GridState)>& leaf) {
    // Depth counts discs played, not turns: a pass below hands the same depth on to the opponent.
    if (depth == 0) return leaf(color);
    const GridState opponent = Board::GetOpponent(color);
    int best = INT_MIN;
    for (int pos : ALL_SQUARES) {
        // Flip returns 0 for an illegal move and has then put nothing on the board, so there is
        // nothing to unflip.
        if (board.Flip(color, pos) == 0) continue;
        best = std::max(best, -Minimax(board, opponent, depth - 1, disc, leaf));
        board.Unflip();
    }
    // INT_MIN marks that no move was found. If the opponent can move, this is a pass; if not, the
    // game is over and the disc lead counts.
    if (best != INT_MIN) return best;
    return board.CanPlay(opponent) ? -Minimax(board, opponent, depth, disc, leaf) : disc * board.GetLead(color);
}

// Gives the final disc lead for the side to move under best play. Discs already lie on the board,
// so fewer moves remain than it has squares; the depth never runs out and the empty leaf function
// is never called.
int Outcome(Board board) {
    return Minimax(board, board.currentColor, Board::NUM_SQUARES, 1, {});
}

// Movable plays the move and hands the turn over, so the outcome is then the opponent's and has to
// be negated.
int OutcomeOf(Board board, int move) {
    EXPECT_GT(board.Movable(move), 0);
    return -Outcome(board);
}

std::unique_ptr<AI> Searcher(AIType aiType, int depthMid, int depthWLD = 0, int depthExact = 0) {
    return AI::ForLevel({aiType, -1, depthMid, depthWLD, depthExact}, 1);
}

TEST(AI, SolvesEndingsAsMinimaxDoes) {
    Random random(3);
    for (int game = 0; game < 60; ++game) {
        // The positions have 1 to 10 empty squares, which a depth of 10 solves to the end. The
        // evaluation type changes every ten games, so both types meet all ten sizes.
        const Board board = RandomPosition(random, 1 + game % 10);
        const AIType aiType = game / 10 % 2 ? AIType::PATTERN : AIType::LIBERTY;
        const int best = Outcome(board);
        SCOPED_TRACE(board.CreateRecordData());

        const auto exact = Searcher(aiType, 1, 10, 10);
        // Outcomes are compared instead of squares, because several moves can be equally good.
        EXPECT_EQ(OutcomeOf(board, exact->Search(board)), best);
        EXPECT_EQ(exact->GetSearchValue(), best);
        // The cap makes wins by 2 and by 12 both count as 1, since this search need not find the
        // largest win. A draw stays 0 and a loss of 6 stays -6, so losses are still compared by
        // size.
        EXPECT_EQ(std::min(1, OutcomeOf(board, Searcher(aiType, 1, 10, 0)->Search(board))), std::min(1, best));
    }
}

TEST(AI, MidgameValuesAreThoseOfMinimaxEvenBelowAPass) {
    Random random(4);
    int leavesBelowAPass = 0;
    for (int game = 0; game < 160; ++game) {
        const AIType aiType = game % 2 ? AIType::PATTERN : AIType::LIBERTY;
        const int depth = 3 + game / 2 % 2;
        // Most positions are close to the end, where passes and finished games turn up within
        // three or four moves.
        Board board = RandomPosition(random, game < 8 ? 30 : random.Next(5, 10));
        const auto ai = Searcher(aiType, depth);
        ai->Search(board);

        // Swaps colours where needed so that white starts at depth 3 and black at depth 4. Without
        // a pass, black is then to move at each leaf, so a leaf with white to move must lie below
        // a pass.
        if ((board.currentColor == BLACK) == (depth == 3)) board.Reverse();
        const int expected =
            Minimax(board, board.currentColor, depth, Evaluator::PATTERN_DISK_VALUE, [&](GridState color) {
                // The evaluator reads running totals that depend on the AI type, so the leaf is
                // copied into a board that keeps them.
                const Board leaf = CopyAs(aiType, board);
                const auto evaluator = Evaluator::Shared(aiType);
                const int value =
                    aiType == AIType::PATTERN ? evaluator->GetEvalPattern(leaf) : evaluator->GetEvalLiberty(leaf);
                leavesBelowAPass += color == WHITE;
                // Evaluations are from black's point of view, while Minimax wants the value for
                // the side to move.
                return color == WHITE ? -value : value;
            });
        EXPECT_EQ(ai->GetSearchValue(), expected) << board.CreateRecordData();
    }
    // Guards the test itself: without such leaves the pass case would go unchecked.
    EXPECT_GT(leavesBelowAPass, 0);
}

TEST(AI, TableMovesFollowThePointTable) {
    Random random(8);
    Board board;
    // Needs a position that offers both a corner and a square diagonal to one, so that the best
    // and the worst table entries are both legal.
    do {
        board = RandomPosition(random, 30);
    } while (!board.CanMovable(Board::A1) || !board.CanMovable(Board::G7));
    const auto corner = testing::AnyOf(Board::A1, Board::H1, Board::A8, Board::H8);
    const auto xSquare = testing::AnyOf(Board::B2, Board::G2, Board::B7, Board::G7);

    const auto gentlest = AI::ForLevel(AI::AI_LABEL_TABLE[0], 1);
    EXPECT_EQ(gentlest->Search(board), Board::PASS);
    EXPECT_THAT(gentlest->ChooseMove(board, false, RandomType::WORST), xSquare);
    EXPECT_THAT(AI::ForLevel(AI::AI_LABEL_TABLE[50], 1)->ChooseMove(board, true, RandomType::NORMAL), corner);

    // Away from the corners the table rates all squares alike: the greedy player takes the most discs, a table move
    // any.
    board = After("F5D6C4D3C5");
    const auto greedy = AI::ForLevel(AI::AI_LABEL_TABLE[5], 1);
    std::set<int> tableMoves;
    for (int draw = 0; draw < 50; ++draw) {
        const int turned = board.CountFlips(WHITE, greedy->Search(board));
        for (int pos : board.GetCanMovableList()) ASSERT_GE(turned, board.CountFlips(WHITE, pos));
        tableMoves.insert(greedy->SearchRandom(board, Board::F4));
    }
    // F4 is a legal move here and is passed as the one to avoid, so fifty draws should bring up
    // all the others.
    EXPECT_EQ(tableMoves.size(), board.GetCanMovableList().size() - 1);
    EXPECT_FALSE(tableMoves.contains(Board::F4));
}

TEST(AI, AsksTheBookOfItsColourWhileTheGameIsYoungEnough) {
    const auto book = [](Bytes lines) {
        auto manager = std::make_shared<BookManager>();
        manager->SetBook(lines);
        return manager;
    };
    // Black's book holds F5 D6 C5; white's F5 D6 C3 and F5 D6 C5 B6.
    const auto black = book({0x65, 0x46, 0x35, 0});
    const auto white = book({0x65, 0x46, 0x33, 0, 0x65, 0x46, 0x35, 0x26, 0});
    const auto player = [&](int bookLength, bool withBooks) {
        auto ai = std::make_unique<AI>(AIType::PATTERN, Evaluator::Shared(AIType::PATTERN), withBooks ? black : nullptr,
                                       withBooks ? white : nullptr, AI::RANDOM_POINT_TABLE.at(RandomType::NORMAL), 1);
        ai->SetLevel(bookLength, 1, 0, 0);
        return ai;
    };
    EXPECT_EQ(player(0, true)->Search(After("")), Board::E6);
    // A length of 2 still asks the book after two turns. After three turns it no longer does, as
    // the last check shows.
    EXPECT_EQ(player(2, true)->Search(After("F5D6")), Board::C5);
    EXPECT_EQ(player(3, true)->Search(After("F5D6C5")), Board::B6);
    const Board late = After("F5D6C5");
    // Were B6 also the choice without a book, the comparison below could not tell whether the book
    // was asked.
    ASSERT_NE(player(2, false)->Search(late), Board::B6);
    EXPECT_EQ(player(2, true)->Search(late), player(2, false)->Search(late));
}

TEST(AI, EveryLevelPlaysALegalGame) {
    // Tries each level up to 90 and then each ninth one, to keep the run short.
    for (int level = 0; level < AI::NUM_LEVELS; level += level < 90 ? 1 : 9) {
        EXPECT_NO_THROW(lab::Duel{.games = 1}.Play({AI::AI_LABEL_TABLE[level]}, {AI::AI_LABEL_TABLE[0]}, Random(level)))
            << level;
    }
}

TEST(AI, TheLearnedTablesBeatTheLibertyFormula) {
    const lab::Duel duel{.games = 60, .openingTurns = 8};
    // Both players get the same search setting, so the evaluation alone makes the difference.
    const auto player = [](AIType aiType) { return lab::Player{lab::Player::SearchLevel(aiType, 4)}; };
    EXPECT_GE(duel.Play(player(AIType::PATTERN), player(AIType::LIBERTY), Random(5)).Percent(), 70);
}

TEST(Levels, RandomTurnsFollowTheSchedule) {
    const LevelData& level = AI::AI_LABEL_TABLE[0];
    for (auto [turn, rate] : {std::pair{5, 0}, {6, 10}, {40, 40}, {41, 50}, {53, 0}})
        EXPECT_EQ(level.GetRandomTurnRate(turn), rate);

    Random random(6);
    const auto count = [&](const LevelData& data, int turn) {
        int randomTurns = 0;
        for (int draw = 0; draw < 100'000; ++draw) randomTurns += data.IsRandomTurn(turn, random);
        return randomTurns;
    };
    EXPECT_EQ(count(level, 0), 0);
    // A rate of 10 comes out as 11 in 100, as when a draw from 0 to 99 counts up to and including
    // 10. The tolerance of 400 is about four standard deviations and still excludes a plain 10
    // percent.
    EXPECT_NEAR(count(level, 6), 11'000, 400);
    EXPECT_EQ(count({.randomType = RandomType::NONE}, 0), 0);
}

TEST(AIWorker, DeliversMovesAndForgetsTheRandomFlag) {
    Random random(7);
    const Board board = RandomPosition(random, 40);
    const std::shared_ptr ai = Searcher(AIType::PATTERN, 4);
    AIWorker worker;
    worker.Init(board, ai);
    worker.randomType = RandomType::RANK_DOWN;
    worker.randomFlg = true;

    // The random flag with RANK_DOWN makes the first search one level shallower, 3 instead of 4.
    // The second runs at the full 4, because the flag is used up by one search.
    for (int depth : {3, 4}) {
        const auto reference = Searcher(AIType::PATTERN, depth);
        worker.SetInitExecute();
        worker.WaitUntilDone();
        worker.SetInitExecute();  // not before the move has been taken
        ASSERT_EQ(worker.state(), AIWorker::State::DONE);
        EXPECT_EQ(worker.move(), reference->Search(board));
        EXPECT_EQ(ai->GetSearchValue(), reference->GetSearchValue());
        // Takes the move and frees the worker; while it is DONE, a new request is ignored.
        worker.SetStateWait();
    }
}

TEST(AIWorker, AnEndlessSearchCanBeInterruptedReplacedOrDropped) {
    int errors = 0;
    const Log::Listener listener([&](Log::Level level, std::string_view) { errors += level >= Log::Level::ERROR; });
    const Board board = After("F5D6C3D3");
    AIWorker worker;
    // Depth 40 this early in the game will not finish during the test. Waiting for SEARCHING makes
    // sure that the next call meets a running search and not a mere request.
    const auto startEndlessSearch = [&] {
        worker.Init(board, Searcher(AIType::PATTERN, 40));
        worker.SetInitExecute();
        while (worker.state() != AIWorker::State::SEARCHING) std::this_thread::yield();
    };

    startEndlessSearch();
    worker.Interrupt();
    EXPECT_EQ(worker.move(), Board::NOMOVE);
    startEndlessSearch();
    // The second start replaces a search that is still running, which must neither hang nor log an
    // error.
    startEndlessSearch();
    EXPECT_EQ(errors, 0);

    // An idle worker stops without searching, and a stopped one takes no more requests.
    worker.Init(board, Searcher(AIType::PATTERN, 1));
    worker.Interrupt();
    worker.SetInitExecute();
    EXPECT_EQ(worker.state(), AIWorker::State::WAIT);
}

}  // namespace
}  // namespace luminar
