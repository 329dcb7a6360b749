/*
 * Tabulates every index of an edge pattern as eight bytes: four counts for black, then the same
 * four for white. The index is the position of the entry, so nothing else marks where one begins.
 */
#include "tools/lab/EdgeTable.h"

#include <algorithm>
#include <array>

#include "engine/Evaluator.h"

namespace luminar::lab {

using enum GridState;

namespace {

using Line = std::array<GridState, Squares::BOARD_SIZE>;

/// Discs that can never be turned: all on a full edge, otherwise those joined to a corner of their colour.
int CountStable(const Line& line, GridState color) {
    if (std::ranges::count(line, EMPTY) == 0) return static_cast<int>(std::ranges::count(line, color));
    const auto differs = [&](GridState state) { return state != color; };
    // An empty square lies somewhere between the two runs, so no disc is counted twice: "XX-OO--X"
    // gives black 2 + 1.
    return static_cast<int>((std::find_if(line.begin(), line.end(), differs) - line.begin()) +
                            (std::find_if(line.rbegin(), line.rend(), differs) - line.rbegin()));
}

Evaluator::EdgeParam Describe(const Line& line, GridState color) {
    const int looseC = (line[0] == EMPTY && line[1] == color) + (line[7] == EMPTY && line[6] == color);
    const bool holdsMiddle = line[0] == EMPTY && line[7] == EMPTY && std::count(&line[2], &line[6], color) == 4;
    const bool mountain = holdsMiddle && looseC == 2;
    // The other square beside a corner must be empty: "-XXXXX--" is a wing, but "-XXXXXO-" is only
    // a loose disc.
    const bool wing = holdsMiddle && looseC == 1 && (line[1] == EMPTY || line[6] == EMPTY);
    return {CountStable(line, color), wing, mountain, wing || mountain ? 0 : looseC};
}

}  // namespace

Bytes MakeEdgeTable() {
    Bytes table;
    for (int index = 0; index < Evaluator::TABLE_SIZE; ++index) {
        Line line;
        // The last place is the lowest digit in base three: index 5 puts a 2 at place 7 and a 1 at
        // place 6.
        for (int place = Squares::BOARD_SIZE - 1, rest = index; place >= 0; --place, rest /= 3) {
            line[place] = static_cast<GridState>(rest % 3);
        }
        for (GridState color : {BLACK, WHITE}) {
            const Evaluator::EdgeParam param = Describe(line, color);
            for (int count : {param.stableNum, param.wingNum, param.mountainNum, param.setCNum}) table.push_back(count);
        }
    }
    return table;
}

}  // namespace luminar::lab
