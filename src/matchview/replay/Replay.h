#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/Board.h"

namespace luminar {

/// A finished game and a place in it, which moves from move to move: passes are stepped over.
class Replay final {
public:
    /// At the end of a copy of `game`.
    static Replay AtEndOf(const Board& game);
    /// At the start of a recorded game; none when the text is not a legal game.
    static std::optional<Replay> FromRecord(std::string_view kifu);

    /// Its discs are those of the present place; its histories are the whole game's.
    const Board& board() const { return position; }
    int movesPlayed() const { return played; }
    bool AtStart() const { return played == 0; }
    bool AtEnd() const { return played == std::ssize(moveTurns); }
    /// The square of the last move played, or NOMOVE.
    int LastMove() const;
    /// The discs that lie on the board, whatever score a resignation has set.
    int CountDisks(GridState color) const;

    static GridState MoverAt(int turn) { return turn % 2 == 0 ? GridState::BLACK : GridState::WHITE; }

    /// Each returns the turn of the move that it played or took back. There must be such a move.
    int Forward();
    int Back();

private:
    explicit Replay(const Board& game);

    Board position;
    /// The turns that were no passes.
    std::vector<int> moveTurns;
    int played = 0;
};

}  // namespace luminar
