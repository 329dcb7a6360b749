/*
 * Plays, takes back and copies whole turns on top of the operations that turn discs. Movable turns
 * them through FlipFix and hands over to EndTurn, which records the move, changes sides and works
 * out `movables` for the new side; Undo goes back the same way. CanMovable answers from that
 * cache, so code that changes discs or `currentColor` must call MakeMovableGrid afterwards.
 * RefreshTotals rebuilds the liberties or pattern indexes that the AI type asks for.
 */
#include "engine/Board.h"

#include <algorithm>
#include <utility>

namespace luminar {

using enum GridState;

Board::Board() {
    // FlipFix loops over this map to find its directions, so a line without an entry would not be
    // turned.
    for (int dir = 0; dir < std::ssize(DIR_LIST); ++dir) flipedDisks.try_emplace(static_cast<DirType>(dir));
}

void Board::InitBoardData(bool initSetStoneFlg) {
    Clear();
    diskNum = {NUM_SQUARES, 0, 0};
    if (initSetStoneFlg) {
        disk[E4] = disk[D5] = BLACK;
        disk[D4] = disk[E5] = WHITE;
        diskNum = {NUM_SQUARES - 4, 2, 2};
    }
    MakeMovableGrid(currentColor);
    RefreshTotals();
}

void Board::Clear() {
    // The cells that stay WALL end a walk along a line, which is why CountFlipsLine needs no
    // bounds check.
    disk.fill(WALL);
    for (int pos : ALL_SQUARES) disk[pos] = EMPTY;
    stack.fill(0);
    sp = 0;
    history.fill(NOMOVE);
    historyTechnique.fill(TechniqueType::NONE);
    historyBook.fill(BookType::NONE);
    retireBlackNum = retireWhiteNum = 0;
    turns = 0;
    currentColor = BLACK;
}

int Board::Movable(int grid) {
    const int turned = FlipFix(currentColor, grid);
    if (turned > 0) EndTurn(grid);
    return turned;
}

void Board::Pass() {
    EndTurn(PASS);
}

void Board::EndTurn(int move) {
    history.at(turns) = move;
    ++turns;
    currentColor = GetOpponent(currentColor);
    MakeMovableGrid(currentColor);
}

bool Board::Undo() {
    if (turns == 0) return false;
    // `turns` is the next entry to fill, so it steps back before the read. A pass pushed no undo
    // frame, and Unflip would take back the move before it.
    const bool wasMove = history.at(--turns) != PASS;
    if (wasMove) Unflip();
    currentColor = GetOpponent(currentColor);
    MakeMovableGrid(currentColor);
    return wasMove;
}

void Board::SetTechnique(TechniqueType type, BookType bookType) {
    historyTechnique.at(turns) = type;
    historyBook.at(turns) = bookType;
}

bool Board::CanPlay(GridState color) const {
    return std::ranges::any_of(ALL_SQUARES, [&](int pos) { return CanFlip(color, pos); });
}

bool Board::CanMovable(int x, int y) const {
    return x >= 0 && x < BOARD_SIZE && y >= 0 && y < BOARD_SIZE && CanMovable(Grid2Pos(x, y));
}

std::vector<int> Board::GetCanMovableList() const {
    std::vector<int> squares;
    std::ranges::copy_if(ALL_SQUARES, std::back_inserter(squares), [&](int pos) { return CanMovable(pos); });
    return squares;
}

void Board::MakeMovableGrid(GridState color) {
    // CanMovable looks squares up by Grid2Index, so that index and the order of ALL_SQUARES must
    // agree.
    for (int index = 0; index < NUM_SQUARES; ++index) movables[index] = CanFlip(color, ALL_SQUARES[index]);
}

void Board::Copy(Board& board) const {
    CopyPosition(board);
    board.historyTechnique = historyTechnique;
    board.historyBook = historyBook;
    board.currentColor = currentColor;
    board.RefreshTotals();
    board.MakeMovableGrid(currentColor);
}

void Board::CopyEnemy(Board& board) const {
    CopyPosition(board);
    board.currentColor = GetOpponent(currentColor);
    board.MakeMovableGrid(board.currentColor);
    board.MakeGoodMovableGrid();
}

void Board::CopyPosition(Board& board) const {
    board.disk = disk;
    board.stack = stack;
    board.sp = sp;
    board.diskNum = diskNum;
    board.history = history;
    board.turns = turns;
}

void Board::RefreshTotals() {
    if (aiType == AIType::LIBERTY) CalcLiberty();
    if (aiType == AIType::PATTERN) InitializePattern();
}

void Board::Reverse() {
    for (GridState& state : disk) state = GetOpponent(state);
    std::swap(Count(BLACK), Count(WHITE));
    // Frames are read from the top: count, former colour, square played, turned squares. With 2
    // discs turned a frame fills 5 entries, so `top` drops by 2 + 3. The colours must change here
    // too, because TakeBack works out both sides from them.
    for (int top = sp; top > 0; top -= stack[top - 1] + 3) {
        int& formerColor = stack[top - 2];
        formerColor = static_cast<int>(GetOpponent(static_cast<GridState>(formerColor)));
    }
    currentColor = GetOpponent(currentColor);
    RefreshTotals();
}

void Board::ForceSetBlackZero() {
    retireBlackNum = std::exchange(Count(BLACK), 0);
}

void Board::ForceSetWhiteZero() {
    retireWhiteNum = std::exchange(Count(WHITE), 0);
}

void Board::MakeGoodMovableGrid() {
    goodMovablesList.clear();
    for (int x = 0; x < BOARD_SIZE; ++x) {
        for (int y = 0; y < BOARD_SIZE; ++y) {
            const int pos = Grid2Pos(x, y);
            if (!CanMovable(pos)) continue;
            disk[pos] = currentColor;  // the new disc helps to surround the ones it turns
            const bool good = CanGoodFlip(currentColor, pos);
            disk[pos] = EMPTY;
            if (good) goodMovablesList.push_back(pos);
        }
    }
}

bool Board::CanGoodFlip(GridState color, int pos) const {
    // A direction that turns nothing gives 0 and passes, so a square that turns no disc at all
    // would count as good; the caller tests for a legal move first.
    return std::ranges::none_of(DIR_LIST, [&](int dir) { return CheckGoodFlipsLine(color, pos, dir) < 0; });
}

/// The length of the run that a move turns in one direction, or -1 when one of its discs lies open.
int Board::CheckGoodFlipsLine(GridState color, int pos, int dir) const {
    const int length = CountFlipsLine(color, pos, dir);
    for (int step = 1; step <= length; ++step) {
        if (!CheckBorderGrid_2(pos + step * dir)) return -1;
    }
    return length;
}

bool Board::CheckBorderGrid(int pos) const {
    return std::ranges::none_of(DIR_LIST, [&](int dir) { return GetDisk(pos + dir) == EMPTY; });
}

/// All eight neighbours hold discs, which is never so on the rim.
bool Board::CheckBorderGrid_2(int pos) const {
    return std::ranges::all_of(DIR_LIST, [&](int dir) { return disk[pos + dir] == BLACK || disk[pos + dir] == WHITE; });
}

bool Board::CheckColorLine(GridState color, int pos, int dir) const {
    // Steps before it looks, so the starting square's own colour is not tested, and a square
    // beside the rim gives true with no disc in between.
    do {
        pos += dir;
    } while (GetDisk(pos) == color);
    return GetDisk(pos) == WALL;
}

}  // namespace luminar
