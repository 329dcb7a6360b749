#pragma once

#include <string>
#include <string_view>

#include "engine/Board.h"
#include "tools/lab/Games.h"

namespace luminar {

/// The position after a game record such as "F5D6".
inline Board After(std::string_view record) {
    std::vector<int> moves;
    for (std::size_t at = 0; at < record.size(); at += 2)
        moves.push_back(Board::ParseMoveCode(record.substr(at, 2)).value());
    return lab::Position(moves);
}

/// A position of random play with that many empty squares, in which the side to move has a move.
inline Board RandomPosition(Random& random, int numEmpty) {
    Board board = lab::Position();
    while (board.GetDiskNum(GridState::EMPTY) > numEmpty || !board.CanPlay()) {
        if (board.IsGameEnd()) board = lab::Position();
        if (board.CanPlay()) {
            board.Movable(lab::AnyLegalMove(board, random));
        } else {
            board.Pass();
        }
    }
    return board;
}

inline Board CopyAs(AIType aiType, const Board& board) {
    Board copy;
    copy.SetAi(aiType);
    board.Copy(copy);
    return copy;
}

}  // namespace luminar
