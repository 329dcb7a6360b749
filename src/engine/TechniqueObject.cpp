/*
 * Gives a move the name of a technique, or of an opening when it leads to a known position.
 * searchTechnique plays the move on a copy, so it must be called while the board still stands
 * before the move. Name then runs its tests in a fixed order, and the first that fits gives the
 * name. The memory links one move to the next: edges already played on, and squares where an
 * attach, a cut back or a repeat would fit. Moves must therefore come in game order, and the
 * memory is saved and restored with the progress data.
 */
#include "engine/TechniqueObject.h"

#include <algorithm>
#include <utility>

#include "base/BinaryReader.h"
#include "base/BinaryWriter.h"
#include "engine/Board.h"
#include "engine/BookManager.h"
#include "engine/Shapes.h"

namespace luminar {

using enum TechniqueType;
using enum GridState;

namespace {

constexpr int FIRST_UNNAMED_TURN = 58;
/// Clumps and walls are looked for only in these turns, and while neither side has most of the discs.
constexpr int FIRST_SHAPE_TURN = 7, LAST_SHAPE_TURN = 29;
constexpr int MIN_SHAPE_SHARE = 25, MAX_SHAPE_SHARE = 75;
constexpr std::size_t MIN_CORNER_REGION = 2, MAX_CORNER_REGION = 5;

/// Places along an edge.
constexpr int LAST_PLACE = Board::BOARD_SIZE - 1;
constexpr std::array C_PLACES{1, 6};
constexpr std::array MIDDLE_PLACES{2, 3, 4, 5};
// Indexed by the place along the edge. The NONE at either end stands for a corner, which is sorted
// out before the lookup.
constexpr std::array FIRST_MOVE_NAMES{NONE, C_UCHI, A_UCHI, B_UCHI, B_UCHI, A_UCHI, C_UCHI, NONE};

/// The answers that attach to a first move on an edge, and where they can be cut back (0: nowhere).
struct Attach {
    // All three are places along one edge. 0 can mean nowhere because place 0 is a corner.
    int first, answer, cutBack = 0;
};
// In {3, 4, 2} a first move on place 3 is answered on 4 and can be cut back on 2, its other side.
// Read from the back, the entries mirror those from the front, with place p turned into 7 - p.
constexpr std::array<Attach, 8> ATTACHES{{{1, 2}, {2, 3}, {3, 4, 2}, {3, 2, 4}, {4, 5, 3}, {4, 3, 5}, {5, 4}, {6, 5}}};

template <class List>
bool Has(const List& list, int value) {
    return std::ranges::find(list, value) != list.end();
}

bool IsBetweenCorners(int place) {
    return place > 0 && place < LAST_PLACE;
}

bool IsCorner(int pos) {
    return std::ranges::any_of(Board::CORNERS, [&](const auto& corner) { return corner.corner == pos; });
}

bool OpensCorner(const Board& board, int pos) {
    return std::ranges::any_of(Board::CORNERS, [&](const auto& corner) {
        return corner.xSquare == pos && board.GetDisk(corner.corner) == EMPTY;
    });
}

bool IsShapePhase(const Board& board) {
    if (board.turns < FIRST_SHAPE_TURN || board.turns > LAST_SHAPE_TURN) return false;
    // At least 1, so that an empty board does not divide by zero. The share is rounded down: 3 of
    // 11 discs give 27 and pass, 2 of 11 give 18 and fail.
    const int discs = std::max(1, board.GetDiskNum(BLACK) + board.GetDiskNum(WHITE));
    const int share = 100 * board.GetDiskNum(board.currentColor) / discs;
    return share >= MIN_SHAPE_SHARE && share <= MAX_SHAPE_SHARE;
}

}  // namespace

/// A move with the positions on either side of it: the game's own board, and a copy on which the move is played.
struct TechniqueObject::Move {
    Board& before;
    Board after;
    int pos;
    GridState mover;
    int turned;

    Move(Board& board, int onPos) : before(board), pos(onPos), mover(board.currentColor) {
        board.Copy(after);
        turned = after.Movable(pos);
    }

    // Asked only after MakeGoodMovableGrid has been called on this board in NameAgainstGoodMoves;
    // keep that order.
    bool IsGood() const { return Has(before.GetGoodMovableList(), pos); }

    bool TakesMiddle(const Edge& edge, int depth) const {
        return std::ranges::all_of(MIDDLE_PLACES,
                                   [&](int place) { return after.GetDisk(edge.At(place, depth)) == mover; });
    }
};

void TechniqueObject::searchTechnique(Board& board, int onPos) {
    // Cleared first, so an early return leaves no name from the last move. showBookType is not
    // cleared and belongs to JOUSEKI only.
    showTechniqueType = NONE;
    // A pass or no move has no square to name, and would be looked up outside the board.
    if (board.turns >= FIRST_UNNAMED_TURN || !Board::IsSquare(onPos)) return;

    Move move(board, onPos);
    // An opening outranks the techniques. Name is then not called, so the memory stays as it was.
    if (const BookType opening = BookManager::Named().TechniqueFind(move.after); opening != BookType::NONE) {
        showTechniqueType = JOUSEKI;
        showBookType = opening;
    } else {
        showTechniqueType = Name(move);
    }
}

TechniqueType TechniqueObject::Name(Move& move) {
    // The old memory is copied before it is cleared, since an attach or a cut back must answer the
    // move just before. The repeat square is taken out for the mover alone: it lapses now whether
    // it is used or not, while the other side's stays.
    const Memory last = memory;
    const int rendaPos = std::exchange(memory.Renda(move.mover), 0);
    memory.tuketePos = {};
    memory.kirikaesiPos = 0;

    if (const auto name = NameBySquare(move, rendaPos); name != NONE) return name;
    if (const auto name = NameEdgeExchange(move, last); name != NONE) return name;
    if (OpensCorner(move.before, move.pos)) return X_UCHI;
    if (const auto name = NameAgainstGoodMoves(move); name != NONE) return name;
    if (const auto name = NameEdgeShape(move); name != NONE) return name;
    if (move.IsGood()) return NAKAWARI;
    return NameByShape(move);
}

TechniqueType TechniqueObject::NameBySquare(const Move& move, int rendaPos) {
    if (IsCorner(move.pos)) {
        // A corner belongs to two edges, and both count as played from now on.
        for (std::size_t side = 0; side < EDGES.size(); ++side)
            memory.henFlag[side] |= EDGES[side].PlaceOf(move.pos) >= 0;
        return SUMI_UCHI;
    }
    if (move.before.CountMovables(move.mover) == 1) return SITEI_UCHI;
    if (move.before.CheckBorderGrid(move.pos)) return TEDOMARI;
    // 0 is no square, so an empty rendaPos never matches.
    return move.pos == rendaPos ? RENDA : NONE;
}

/// The first move on an edge, the attach that answers it, and the cut back that answers that.
TechniqueType TechniqueObject::NameEdgeExchange(const Move& move, const Memory& last) {
    for (std::size_t side = 0; side < EDGES.size(); ++side) {
        const Edge& edge = EDGES[side];
        const int place = edge.PlaceOf(move.pos);
        if (!IsBetweenCorners(place)) continue;
        // Sets the flag and learns in one step whether the edge was still unplayed.
        if (!std::exchange(memory.henFlag[side], true)) {
            memory.tuketePos[side] = move.pos;
            return FIRST_MOVE_NAMES[place];
        }
        for (const Attach& attach : ATTACHES) {
            // A first move on D1, place 3 of the top edge, sets tuketePos. E1 right after it
            // matches {3, 4, 2} and sets kirikaesiPos to C1, and a move there right after that can
            // be KIRIKAESI.
            if (attach.answer != place || edge.At(attach.first) != last.tuketePos[side]) continue;
            if (attach.cutBack != 0) memory.kirikaesiPos = edge.At(attach.cutBack);
            return TUKETE;
        }
    }
    return move.pos == last.kirikaesiPos ? KIRIKAESI : NONE;
}

TechniqueType TechniqueObject::NameAgainstGoodMoves(Move& move) {
    move.before.MakeGoodMovableGrid();
    move.after.MakeGoodMovableGrid();
    Board enemy;
    move.before.CopyEnemy(enemy);
    const std::vector<int>& theirs = enemy.GetGoodMovableList();
    if (move.IsGood() && Has(theirs, move.pos)) return SENTYAKU;

    // The move's own square is left out: it is occupied now and would count as lost each time.
    const auto anyOther = [&](auto test) {
        return std::ranges::any_of(theirs, [&](int pos) { return pos != move.pos && test(pos); });
    };
    // A square the opponent can no longer play at all is tested before one that has merely dropped
    // off the good list.
    if (anyOther([&](int pos) { return !move.after.CanMovable(pos); })) return SYOUKYOHOU;
    if (anyOther([&](int pos) { return !Has(move.after.GetGoodMovableList(), pos); })) return AKKA;
    return NONE;
}

TechniqueType TechniqueObject::NameEdgeShape(const Move& move) const {
    for (const Edge& edge : EDGES) {
        if (!IsBetweenCorners(edge.PlaceOf(move.pos))) continue;
        const auto reachesCorner = [&](int dir) { return move.after.CheckColorLine(move.mover, move.pos, dir); };
        if (reachesCorner(edge.along) || reachesCorner(-edge.along)) return YASURI_SEME;

        const bool cornersEmpty =
            move.before.GetDisk(edge.At(0)) == EMPTY && move.before.GetDisk(edge.At(LAST_PLACE)) == EMPTY;
        if (!cornersEmpty || !move.TakesMiddle(edge, 0)) continue;
        const auto cSquares = [&](GridState state) {
            return std::ranges::count_if(C_PLACES,
                                         [&](int place) { return move.after.GetDisk(edge.At(place)) == state; });
        };
        // With no opposing disc on either C place, the number of the mover's own there, 0, 1 or 2,
        // picks the name.
        if (cSquares(Board::GetOpponent(move.mover)) == 0) return std::array{BLOCK, WING, YAMA}[cSquares(move.mover)];
    }
    for (std::size_t side = 0; side < EDGES.size(); ++side) {
        const bool onSecondLine = Has(MIDDLE_PLACES, EDGES[side].PlaceOf(move.pos, 1));
        if (onSecondLine && !memory.henFlag[side] && move.TakesMiddle(EDGES[side], 1)) return TYUHEN_YOKOTORI;
    }
    return NONE;
}

/// A clump or wall that the move makes comes before parity; one that it only keeps is the last resort.
TechniqueType TechniqueObject::NameByShape(const Move& move) {
    const auto hasWall = [&](const Board& board) {
        for (std::size_t side = 0; side < EDGES.size(); ++side) {
            if (!memory.henFlag[side] && CheckWall(board, move.mover, EDGES[side])) return true;
        }
        return false;
    };
    const bool inPhase = IsShapePhase(move.before);
    const bool dango = inPhase && CheckDango(move.after, move.mover);
    const bool wall = inPhase && hasWall(move.after);

    // Both colours form a clump at once, which is tested first because DANGO_ISI would otherwise
    // hide it.
    if (dango && CheckDango(move.after, Board::GetOpponent(move.mover))) return HIPPARI;
    if (dango && !CheckDango(move.before, move.mover)) return DANGO_ISI;
    if (wall && !hasWall(move.before)) return KABE;
    if (const auto name = NameByParity(move); name != NONE) return name;
    if (move.turned == 1) return ITTE_KAESI;
    return dango ? DANGO_ISI : wall ? KABE : NONE;
}

TechniqueType TechniqueObject::NameByParity(const Move& move) {
    bool anyEven = false, anyClosed = false, intoOdd = false, intoOpen = false;
    for (const Region& region : FindRegions(move.before, EMPTY)) {
        const bool entered = Has(region, move.pos);
        // Stands before the size and corner filter, so that a pair anywhere on the board is
        // remembered. With only C4 and D4 in a region, a move to C4 stores D4, and the mover's
        // next move there can be RENDA.
        if (entered && region.size() == 2) memory.Renda(move.mover) = region[region[0] == move.pos ? 1 : 0];

        if (region.size() < MIN_CORNER_REGION || region.size() > MAX_CORNER_REGION ||
            std::ranges::none_of(region, IsCorner))
            continue;
        if (region.size() % 2 == 0) {
            anyEven = true;
            continue;
        }
        // Tested with the move already played, so for the entered region it asks about the squares
        // that are left.
        const bool open = std::ranges::any_of(region, [&](int pos) { return move.after.CanMovable(pos); });
        anyClosed |= !open;
        intoOdd |= entered;
        intoOpen |= entered && open;
    }
    // With corner regions of 3 and 4 squares, a move into the 3 gives GUUSU_RIRON. With no even
    // one, the move must enter an odd region that still has a move while another has none.
    if (anyEven && intoOdd) return GUUSU_RIRON;
    return anyClosed && intoOpen ? GYAKU_GUUSU_RIRON : NONE;
}

// No tags or lengths are written, so ReadProgressData must take the values in just this order.
void TechniqueObject::WriteProgressData(BinaryWriter& writer) const {
    for (bool played : memory.henFlag) writer.WriteBool(played);
    for (int pos : memory.tuketePos) writer.WriteInt32(pos);
    for (int pos : {memory.kirikaesiPos, memory.rendaBlack, memory.rendaWhite}) writer.WriteInt32(pos);
}

void TechniqueObject::ReadProgressData(BinaryReader& reader) {
    Memory read;  // its squares are only ever compared, so any number is harmless
    for (bool& played : read.henFlag) played = reader.ReadBool();
    for (int& pos : read.tuketePos) pos = reader.ReadInt32();
    for (int* pos : {&read.kirikaesiPos, &read.rendaBlack, &read.rendaWhite}) *pos = reader.ReadInt32();
    // Assigned only once all values are in, so a read that throws leaves the old memory whole.
    memory = read;
}

}  // namespace luminar
