/*
 * Steps across the board by direction and converts between positions and two-character move codes.
 */
#include "engine/Grid.h"

namespace luminar {

namespace {
constexpr std::string_view PASS_CODE = "PA";
}

// A direction outside the list leaves the position unchanged.
int Squares::GetDirPos(int pos, DirType dirType) {
    const auto index = static_cast<std::size_t>(dirType);
    return index < DIR_LIST.size() ? pos + DIR_LIST[index] : pos;
}

// Counts the steps to the target: from A1 rightwards to D1 it is 3. Zero means either the same
// square or a target that is not on the line.
int Squares::GetDirIndex(int startGrid, int targetGrid, DirType dirType) {
    if (startGrid == targetGrid) return 0;
    int pos = startGrid;
    for (int steps = 1; steps < BOARD_SIZE; ++steps) {
        pos = GetDirPos(pos, dirType);
        if (!IsSquare(pos)) break;
        if (pos == targetGrid) return steps;
    }
    return 0;
}

std::string Squares::MoveCode(int move) {
    if (move == PASS) return std::string(PASS_CODE);
    if (!IsSquare(move)) return {};
    return {static_cast<char>('A' + Pos2GridX(move)), static_cast<char>('1' + Pos2GridY(move))};
}

// Only capitals are accepted; "G7" becomes column 6, row 6.
std::optional<int> Squares::ParseMoveCode(std::string_view code) {
    if (code == PASS_CODE) return PASS;
    if (code.size() != 2 || code[0] < 'A' || code[0] > 'H' || code[1] < '1' || code[1] > '8') return std::nullopt;
    return Grid2Pos(code[0] - 'A', code[1] - '1');
}

}  // namespace luminar
