// Turning discs and taking them back: the part of Board that the search spends its time in.

#include <algorithm>
#include <span>

#include "engine/Board.h"

namespace luminar {

using enum GridState;

namespace {

/// The directions in which a move on a square has room to turn anything.
struct Directions {
    std::array<int, 8> steps{};
    int count = 0;

    const int* begin() const { return steps.data(); }
    const int* end() const { return steps.data() + count; }
};

// Turning takes at least one opposing disc and a closing disc beyond it, so a direction counts
// only with two squares ahead. A1 keeps 3 of the 8 directions, D4 keeps all.
constexpr auto RUN_DIRECTIONS = [] {
    std::array<Directions, Board::NUM_DISK> table{};
    for (int pos : ALL_SQUARES) {
        for (int dir : Board::DIR_LIST) {
            if (Board::IsSquare(pos + dir) && Board::IsSquare(pos + 2 * dir)) {
                table[pos].steps[table[pos].count++] = dir;
            }
        }
    }
    // The two right-hand corner regions try the upright direction before the diagonal.
    for (int pos : {Board::G1, Board::H1, Board::G2, Board::H2}) std::swap(table[pos].steps[1], table[pos].steps[2]);
    // The positions swapped depend on the order of DIR_LIST. They decide only the order in which
    // runs are tried and stacked, not which discs turn.
    for (int pos : {Board::G7, Board::H7, Board::G8, Board::H8}) std::swap(table[pos].steps[0], table[pos].steps[1]);
    return table;
}();

}  // namespace

// Walks outward over opposing discs until another cell stops it. Black facing white, white, black
// gets 2; facing white, white and then an empty cell or wall it gets 0, since no black disc closes
// the run. The starting square is never read, which lets MakeGoodMovableGrid put a disc there
// first.
int Board::CountFlipsLine(GridState color, int pos, int dir) const {
    const GridState opponent = GetOpponent(color);
    int length = 0;
    for (pos += dir; disk[pos] == opponent; pos += dir) ++length;
    return disk[pos] == color ? length : 0;
}

bool Board::CanFlip(GridState color, int pos) const {
    if (GetDisk(pos) != EMPTY) return false;
    return std::ranges::any_of(RUN_DIRECTIONS[pos], [&](int dir) { return CountFlipsLine(color, pos, dir) > 0; });
}

int Board::CountFlips(GridState color, int pos) const {
    if (GetDisk(pos) != EMPTY) return 0;
    int turned = 0;
    for (int dir : RUN_DIRECTIONS[pos]) turned += CountFlipsLine(color, pos, dir);
    return turned;
}

int Board::CountMovables(GridState color) const {
    return static_cast<int>(std::ranges::count_if(ALL_SQUARES, [&](int pos) { return CanFlip(color, pos); }));
}

template <bool WITH_PATTERNS>
void Board::SetSquare(int pos, GridState from, GridState to) {
    disk[pos] = to;
    if constexpr (WITH_PATTERNS) {
        // An index is a sum of cell value times weight, so adding the difference is enough. Black
        // is 1 and white 2: with a weight of 9, turning black to white adds 9, and emptying a
        // white square takes off 18.
        const int change = static_cast<int>(to) - static_cast<int>(from);
        for (int slot = 0; slot < NUM_PATTERN_DIFF; ++slot) {
            patternValue[PATTERN_SLOTS.patternID[pos][slot]] += change * PATTERN_SLOTS.patternDiff[pos][slot];
        }
    }
}

template <bool WITH_PATTERNS>
int Board::FlipLine(GridState color, int pos, int dir) {
    const int length = CountFlipsLine(color, pos, dir);
    // A run of length 0 starts at `pos` itself, so the loop does nothing.
    for (int cell = pos + length * dir; cell != pos; cell -= dir) {
        SetSquare<WITH_PATTERNS>(cell, GetOpponent(color), color);
        stack[sp++] = cell;
    }
    return length;
}

template <bool WITH_PATTERNS>
int Board::FlipRuns(GridState color, int pos) {
    if (GetDisk(pos) != EMPTY) return 0;
    int turned = 0;
    // Lines in different directions share no square beyond the one played, so turning one leaves
    // the others' counts right.
    for (int dir : RUN_DIRECTIONS[pos]) turned += FlipLine<WITH_PATTERNS>(color, pos, dir);
    if (turned > 0) PlaceDisk<WITH_PATTERNS>(color, pos, turned);
    return turned;
}

template <bool WITH_PATTERNS>
void Board::PlaceDisk(GridState color, int pos, int turned) {
    const GridState opponent = GetOpponent(color);
    SetSquare<WITH_PATTERNS>(pos, EMPTY, color);
    // These three lie above the turned squares, so that TakeBack meets the count first and knows
    // how many squares to pop.
    stack[sp++] = pos;
    stack[sp++] = static_cast<int>(opponent);
    stack[sp++] = turned;
    Count(color) += turned + 1;
    Count(opponent) -= turned;
    --Count(EMPTY);
    // Liberties depend on whether a cell is occupied and not on its colour, so only the played
    // square changes them.
    if constexpr (!WITH_PATTERNS) ChangeLiberty(pos, -1);
}

template <bool WITH_PATTERNS>
void Board::TakeBack() {
    if (sp == 0) return;
    const int turned = stack[--sp];
    const auto former = static_cast<GridState>(stack[--sp]);
    const int pos = stack[--sp];
    const GridState mover = GetOpponent(former);
    SetSquare<WITH_PATTERNS>(pos, mover, EMPTY);
    for (int i = 0; i < turned; ++i) SetSquare<WITH_PATTERNS>(stack[--sp], mover, former);
    Count(former) += turned;
    Count(mover) -= turned + 1;
    ++Count(EMPTY);
    if constexpr (!WITH_PATTERNS) ChangeLiberty(pos, +1);
}

int Board::Flip(GridState color, int pos) {
    return FlipRuns<false>(color, pos);
}

void Board::Unflip() {
    TakeBack<false>();
}

int Board::FlipPattern(GridState color, int pos) {
    return FlipRuns<true>(color, pos);
}

void Board::UnflipPattern() {
    TakeBack<true>();
}

int Board::FlipFix(GridState color, int pos) {
    if (!IsSquare(pos) || disk[pos] != EMPTY || (color != BLACK && color != WHITE)) return 0;
    int turned = 0;
    // Lines that turn nothing are visited too, which clears the runs left in the map by an earlier
    // move.
    for (const auto& [dirType, run] : flipedDisks) turned += FlipFixLine(color, pos, dirType);
    if (turned > 0) PlaceDisk<false>(color, pos, turned);
    return turned;
}

int Board::FlipFixLine(GridState color, int pos, DirType dirType) {
    const int length = FlipLine<false>(color, pos, GetDirPos(0, dirType));
    // The run is the top `length` entries only until PlaceDisk pushes its three.
    flipedDisks.at(dirType).assign(stack.begin() + sp - length, stack.begin() + sp);
    return length;
}

void Board::UnflipFix() {
    if (sp == 0) return;
    const int turned = stack[sp - 1];
    Unflip();
    // Unflip lowers `sp` but does not erase, so the squares can still be read above it. If a frame
    // with 2 turned discs filled entries 10 to 14, `sp` is now 10 and the squares are at 10 and
    // 11.
    const auto squares = std::span(stack).subspan(sp, turned);
    unflipedDisks.assign(squares.rbegin(), squares.rend());
}

void Board::CalcLiberty() {
    liberty.fill(0);
    for (int pos : ALL_SQUARES) {
        for (int dir : DIR_LIST) liberty[pos] += disk[pos + dir] == EMPTY || disk[pos + dir] == WALL;
    }
}

void Board::ChangeLiberty(int pos, int change) {
    if (aiType != AIType::LIBERTY) return;
    // Wall cells around the rim are changed as well, which spares a test; CalcLiberty counts only
    // for real squares.
    for (int dir : DIR_LIST) liberty[pos + dir] += change;
}

void Board::InitializePattern() {
    patternValue.fill(0);
    // An empty board has index 0 everywhere, so adding the discs one by one gives the full sums;
    // each cell is rewritten with its own value.
    for (int pos : ALL_SQUARES) SetSquare<true>(pos, EMPTY, disk[pos]);
}

}  // namespace luminar
