#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

#include "base/Random.h"
#include "engine/Board.h"
#include "engine/EmptySquareList.h"
#include "engine/LevelData.h"

namespace luminar {

class BookManager;
class Evaluator;

/// Chooses the computer's moves for one game: from the opening book while the game is young, by solving it when
/// few squares are left, and in between by a fixed-depth alpha-beta search. It works on a board of its own and
/// allocates nothing while it searches. Cancel alone may be called from another thread.
class AI : public Levels {
public:
    using AIType = luminar::AIType;
    using RandomType = luminar::RandomType;
    using RandomFrequency = luminar::RandomFrequency;
    using LevelData = luminar::LevelData;
    using RandomTurnData = luminar::RandomTurnData;

    int bookLength = LevelData::DEFAULT_BOOK_LENGTH;
    int depthMid = LevelData::DEFAULT_DEPTH_MID;
    int depthWLD = LevelData::DEFAULT_DEPTH_WLD;
    int depthExact = LevelData::DEFAULT_DEPTH_EXAXT;

    /// Either book may be null. `seed` decides between book lines and between equal squares.
    AI(AIType aiType, std::shared_ptr<const Evaluator> evaluator, std::shared_ptr<const BookManager> bookBlack,
       std::shared_ptr<const BookManager> bookWhite, const PointQuarter& pointTableBase, std::uint64_t seed);
    /// The player that a level describes, with the game's own tables and books.
    static std::unique_ptr<AI> ForLevel(const LevelData& level, std::uint64_t seed);

    void SetLevel(int bookTurns, int midDepth, int wldEmpties, int exactEmpties);

    /// The move for the side to move: a square, or PASS or NOMOVE when the search has none to offer.
    int Search(const Board& orginalBoard);
    int SearchRankDown(const Board& orginalBoard, int downValue);
    /// One of the legal squares that the point table rates highest, other than `except`; NOMOVE if there is none.
    int SearchRandom(const Board& orginalBoard, int except = Board::NOMOVE);
    /// A whole turn: the search, or on a random turn the weaker move of `randomType`, falling back on the point
    /// table when the search offers no square. NOMOVE once cancelled.
    int ChooseMove(const Board& board, bool randomTurn, RandomType randomType, int except = Board::NOMOVE);

    /// Abandons the running search and every later one.
    void Cancel() { cancelFlg.store(true, std::memory_order_relaxed); }

    /// What the last search made of the position for the mover: thousandths of a disc in the midgame, discs after.
    int GetSearchValue() const { return searchValue; }
    /// Positions visited by all searches so far.
    std::uint64_t GetNodeCount() const { return nodeCount; }

private:
    using MoveList = EmptySquareList::MoveList;

    struct MoveInfo {
        MoveList* move;
        int value;
    };
    using MoveOrder = std::array<MoveInfo, Board::NUM_SQUARES>;

    struct Result {
        int value;
        int move = Board::NOMOVE;
    };

    bool IsCancelled() const { return cancelFlg.load(std::memory_order_relaxed); }
    void CreatePointTable(const PointQuarter& quarter);
    Result SearchMidgame();
    Result SearchEndgame(int numEmpty, int beta);
    int SearchMany();
    template <class Rate>
    int PickBest(Rate rate);

    template <AIType KIND>
    int Evaluate(GridState color) const;
    template <AIType KIND>
    int Sort(GridState color, MoveOrder& infoList);
    template <AIType KIND, class Child>
    Result TryMoves(bool ordered, int alpha, int beta, GridState color, Child child);
    template <AIType KIND>
    Result SearchMid(int depth, int alpha, int beta, GridState color, bool pass);
    template <AIType KIND>
    Result SearchEnd(int depth, int alpha, int beta, GridState color, bool pass);
    Result SearchLastSquare(GridState color) const;

    AIType aiType;
    Board searchBoard;
    std::shared_ptr<const Evaluator> evaluator;
    std::shared_ptr<const BookManager> bookBlack;
    std::shared_ptr<const BookManager> bookWhite;
    EmptySquareList empties;
    std::array<int, Board::NUM_SQUARES> pointTable{};
    Random random;
    int searchValue = 0;
    std::uint64_t nodeCount = 0;
    std::atomic<bool> cancelFlg = false;
};

}  // namespace luminar
