/*
 * Chains the empty squares in a fixed order of preference through nodes of the object's own array.
 */
#include "engine/EmptySquareList.h"

#include "engine/Board.h"

namespace luminar {

namespace {

using enum Squares::Grid;

/// Corners first, the squares that give corners away last.
// clang-format off
constexpr std::array<int, Squares::NUM_SQUARES> POS_LIST{
    A1, A8, H8, H1,
    D3, D6, E3, E6, C4, C5, F4, F5,
    C3, C6, F3, F6,
    D2, D7, E2, E7, B4, B5, G4, G5,
    C2, C7, F2, F7, B3, B6, G3, G6,
    D1, D8, E1, E8, A4, A5, H4, H5,
    C1, C8, F1, F8, A3, A6, H3, H6,
    B2, B7, G2, G7,
    B1, B8, G1, G8, A2, A7, H2, H7,
    D4, D5, E4, E5,
};
// clang-format on

}  // namespace

int EmptySquareList::MakeEmptyList(const Board& board, int except) {
    int count = 0;
    // Clearing the head makes First() null when no square qualifies.
    nodes.front() = {};
    for (int pos : POS_LIST) {
        if (pos == except || board.GetDisk(pos) != GridState::EMPTY) continue;
        // The first square found goes to nodes[1] with the head as prev, so listed nodes can be
        // unlinked without testing prev.
        MoveList& last = nodes[count++];
        nodes[count] = {.prev = &last, .pos = pos};
        last.next = &nodes[count];
    }
    return count;
}

}  // namespace luminar
