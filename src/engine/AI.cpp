#include "engine/AI.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/BookManager.h"
#include "engine/Evaluator.h"

namespace luminar {

using enum GridState;

namespace {

constexpr int MAX_VALUE = std::numeric_limits<int>::max();
constexpr int MAX_LEAD = Board::NUM_SQUARES;
/// Ordering costs an evaluation per move, which pays only above this depth or number of empty squares.
constexpr int UNORDERED_MID_DEPTH = 2;
constexpr int UNORDERED_END_DEPTH = 8;

template <AIType KIND>
int Play(Board& board, GridState color, int pos) {
    return KIND == AIType::PATTERN ? board.FlipPattern(color, pos) : board.Flip(color, pos);
}

template <AIType KIND>
void TakeBack(Board& board) {
    KIND == AIType::PATTERN ? board.UnflipPattern() : board.Unflip();
}

}  // namespace

AI::AI(AIType aiType, std::shared_ptr<const Evaluator> evaluator, std::shared_ptr<const BookManager> bookBlack,
       std::shared_ptr<const BookManager> bookWhite, const PointQuarter& pointTableBase, std::uint64_t seed)
    : aiType(aiType),
      evaluator(std::move(evaluator)),
      bookBlack(std::move(bookBlack)),
      bookWhite(std::move(bookWhite)),
      random(seed) {
    searchBoard.SetAi(aiType);
    CreatePointTable(pointTableBase);
}

std::unique_ptr<AI> AI::ForLevel(const LevelData& level, std::uint64_t seed) {
    auto ai = std::make_unique<AI>(level.aiType, Evaluator::Shared(level.aiType), BookManager::Shared(BLACK),
                                   BookManager::Shared(WHITE), RANDOM_POINT_TABLE.at(level.randomType), seed);
    ai->SetLevel(level.bookLength, level.depthMid, level.depthWLD, level.depthExact);
    return ai;
}

void AI::SetLevel(int bookTurns, int midDepth, int wldEmpties, int exactEmpties) {
    bookLength = bookTurns;
    depthMid = midDepth;
    depthWLD = wldEmpties;
    depthExact = exactEmpties;
}

void AI::CreatePointTable(const PointQuarter& quarter) {
    const auto fold = [](int line) { return std::min(line, Board::BOARD_SIZE - 1 - line); };
    for (int pos : ALL_SQUARES) {
        pointTable[Board::Grid2Index(pos)] = quarter[fold(Board::Pos2GridY(pos))][fold(Board::Pos2GridX(pos))];
    }
}

int AI::ChooseMove(const Board& board, bool randomTurn, RandomType randomType, int except) {
    int move = Board::NOMOVE;
    if (!randomTurn) {
        move = Search(board);
    } else if (randomType == RandomType::RANK_DOWN) {
        move = SearchRankDown(board, 1);
    }
    if (IsCancelled()) return Board::NOMOVE;
    return move < 0 ? SearchRandom(board, except) : move;
}

int AI::Search(const Board& orginalBoard) {
    orginalBoard.Copy(searchBoard);
    const int numEmpty = empties.MakeEmptyList(searchBoard, Board::NOMOVE);

    const auto& book = searchBoard.turns % 2 == 0 ? bookBlack : bookWhite;
    if (book && searchBoard.turns <= bookLength) {
        if (const auto move = book->Find(searchBoard, random)) return *move;
    }

    const Result result = numEmpty <= depthExact ? SearchEndgame(numEmpty, MAX_LEAD)
                          : numEmpty <= depthWLD ? SearchEndgame(numEmpty, 1)  // any win will do
                                                 : SearchMidgame();
    searchValue = result.value;
    return result.move;
}

int AI::SearchRankDown(const Board& orginalBoard, int downValue) {
    depthMid -= downValue;
    const int move = Search(orginalBoard);
    depthMid += downValue;
    return move;
}

int AI::SearchRandom(const Board& orginalBoard, int except) {
    orginalBoard.Copy(searchBoard);
    empties.MakeEmptyList(searchBoard, except);
    return PickBest([&](int pos) { return pointTable[Board::Grid2Index(pos)]; });
}

/// The greedy choice: the best square of the point table, and among those the one that turns most.
int AI::SearchMany() {
    return PickBest([&](int pos) {
        return std::pair(pointTable[Board::Grid2Index(pos)], searchBoard.CountFlips(searchBoard.currentColor, pos));
    });
}

template <class Rate>
int AI::PickBest(Rate rate) {
    std::array<int, Board::NUM_SQUARES> candidates;
    int count = 0;
    for (const MoveList* node = empties.First(); node; node = node->next) {
        if (!searchBoard.CanMovable(node->pos)) continue;
        if (count > 0 && rate(node->pos) < rate(candidates[0])) continue;
        if (count > 0 && rate(node->pos) > rate(candidates[0])) count = 0;
        candidates[count++] = node->pos;
    }
    return count > 0 ? candidates[random.Next(count)] : Board::NOMOVE;
}

AI::Result AI::SearchMidgame() {
    // The evaluators expect black to be to move, so the colours are arranged for that to hold at the leaves.
    const bool moverAtLeaves = depthMid % 2 == 0;
    if (moverAtLeaves != (searchBoard.currentColor == BLACK)) searchBoard.Reverse();

    const GridState mover = searchBoard.currentColor;
    switch (aiType) {
    case AIType::PATTERN: return SearchMid<AIType::PATTERN>(depthMid, -MAX_VALUE, MAX_VALUE, mover, false);
    case AIType::LIBERTY: return SearchMid<AIType::LIBERTY>(depthMid, -MAX_VALUE, MAX_VALUE, mover, false);
    case AIType::MANY: return {0, SearchMany()};
    // The gentlest opponents never look ahead: their turns all fall back on the point table.
    case AIType::PATTERN_REVERSE: return {0, Board::PASS};
    case AIType::NONE:
    case AIType::TOL_MEK: break;
    }
    return {0};
}

AI::Result AI::SearchEndgame(int numEmpty, int beta) {
    const GridState mover = searchBoard.currentColor;
    if (aiType == AIType::PATTERN) return SearchEnd<AIType::PATTERN>(numEmpty, -MAX_LEAD, beta, mover, false);
    if (aiType == AIType::LIBERTY) return SearchEnd<AIType::LIBERTY>(numEmpty, -MAX_LEAD, beta, mover, false);
    if (numEmpty <= UNORDERED_END_DEPTH) return SearchEnd<AIType::NONE>(numEmpty, -MAX_LEAD, beta, mover, false);
    // Without an evaluator to order the moves, a longer ending is not attempted.
    return {-MAX_LEAD, aiType == AIType::MANY ? SearchMany() : Board::PASS};
}

/// The evaluator's score from the side of `color`.
template <AIType KIND>
int AI::Evaluate(GridState color) const {
    const int value =
        KIND == AIType::PATTERN ? evaluator->GetEvalPattern(searchBoard) : evaluator->GetEvalLiberty(searchBoard);
    return color == WHITE ? -value : value;
}

/// Lists the legal moves, those that look best first, and returns their number.
template <AIType KIND>
int AI::Sort(GridState color, MoveOrder& infoList) {
    auto end = infoList.begin();
    for (MoveList* node = empties.First(); node; node = node->next) {
        if (Play<KIND>(searchBoard, color, node->pos) == 0) continue;
        *end++ = {node, Evaluate<KIND>(color)};
        TakeBack<KIND>(searchBoard);
    }
    for (auto place = infoList.begin(); place != end; ++place) {
        std::iter_swap(place, std::ranges::max_element(place, end, {}, &MoveInfo::value));
    }
    return static_cast<int>(end - infoList.begin());
}

/// One node of fail-hard alpha-beta: plays each legal move and lets `child(alpha, beta)` score the result for
/// the opponent. The move is NOMOVE when there was none.
template <AIType KIND, class Child>
AI::Result AI::TryMoves(bool ordered, int alpha, int beta, GridState color, Child child) {
    Result best{alpha};
    const auto cutsOff = [&](MoveList& node) {
        if (Play<KIND>(searchBoard, color, node.pos) == 0) return false;
        EmptySquareList::RemoveMoveList(node);
        const int value = -child(-beta, -best.value);
        EmptySquareList::RecoverMoveList(node);
        TakeBack<KIND>(searchBoard);
        if (value > best.value) best = {std::min(value, beta), node.pos};
        if (best.move == Board::NOMOVE) best.move = node.pos;
        return value >= beta;
    };

    if (ordered) {
        MoveOrder infoList;
        const int count = Sort<KIND>(color, infoList);
        for (int i = 0; i < count; ++i) {
            if (cutsOff(*infoList[i].move)) break;
        }
    } else {
        for (MoveList* node = empties.First(); node; node = node->next) {
            if (cutsOff(*node)) break;
        }
    }
    return best;
}

/// `pass` tells that the opponent has just passed. A pass uses up no depth, so below one white is to move at the
/// leaves.
template <AIType KIND>
AI::Result AI::SearchMid(int depth, int alpha, int beta, GridState color, bool pass) {
    ++nodeCount;
    if (IsCancelled()) return {0};
    if (depth <= 0) return {Evaluate<KIND>(color)};

    const GridState opponent = Board::GetOpponent(color);
    const Result best = TryMoves<KIND>(depth > UNORDERED_MID_DEPTH, alpha, beta, color, [&](int low, int high) {
        return SearchMid<KIND>(depth - 1, low, high, opponent, false).value;
    });
    if (best.move != Board::NOMOVE) return best;
    if (pass) return {searchBoard.GetLead(color) * Evaluator::PATTERN_DISK_VALUE};
    return {-SearchMid<KIND>(depth, -beta, -alpha, opponent, true).value, Board::PASS};
}

/// Plays the game out; `depth` is the number of empty squares and values are final disc differences.
template <AIType KIND>
AI::Result AI::SearchEnd(int depth, int alpha, int beta, GridState color, bool pass) {
    if constexpr (KIND != AIType::NONE) {
        // Nothing is evaluated from here down, so the pattern indexes need not follow.
        if (depth <= UNORDERED_END_DEPTH) return SearchEnd<AIType::NONE>(depth, alpha, beta, color, pass);
    }
    ++nodeCount;
    if (IsCancelled()) return {0};
    if (depth == 1) return SearchLastSquare(color);

    const GridState opponent = Board::GetOpponent(color);
    const Result best = TryMoves<KIND>(KIND != AIType::NONE, alpha, beta, color, [&](int low, int high) {
        return SearchEnd<KIND>(depth - 1, low, high, opponent, false).value;
    });
    if (best.move != Board::NOMOVE) return best;
    if (pass) return {searchBoard.GetLead(color)};
    return {-SearchEnd<KIND>(depth, -beta, -alpha, opponent, true).value, Board::PASS};
}

AI::Result AI::SearchLastSquare(GridState color) const {
    const int pos = empties.First()->pos;
    const int lead = searchBoard.GetLead(color);
    if (const int won = searchBoard.CountFlips(color, pos)) return {lead + 2 * won + 1, pos};
    if (const int lost = searchBoard.CountFlips(Board::GetOpponent(color), pos))
        return {lead - 2 * lost - 1, Board::PASS};
    return {lead};
}

}  // namespace luminar
