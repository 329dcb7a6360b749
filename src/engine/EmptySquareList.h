#pragma once

#include <array>

#include "engine/Grid.h"

namespace luminar {

class Board;

/// The empty squares of a position in the order most worth trying, as a linked list. The search takes a square
/// out while it explores the move and puts it back afterwards, last out first back.
class EmptySquareList {
public:
    struct MoveList {
        MoveList* prev = nullptr;
        MoveList* next = nullptr;
        int pos = Squares::NOMOVE;
    };

    /// Lists the board's empty squares but `except`, and returns their number.
    int MakeEmptyList(const Board& board, int except);
    MoveList* First() const { return nodes.front().next; }

    static void RemoveMoveList(MoveList& node) {
        node.prev->next = node.next;
        if (node.next) node.next->prev = node.prev;
    }

    static void RecoverMoveList(MoveList& node) {
        node.prev->next = &node;
        if (node.next) node.next->prev = &node;
    }

private:
    std::array<MoveList, 1 + Squares::NUM_SQUARES> nodes;  ///< the first is the head and stands for no square
};

}  // namespace luminar
