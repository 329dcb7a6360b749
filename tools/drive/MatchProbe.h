#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/Math.h"

namespace luminar {

/// What a player could see of the board in this frame. It reads the discs on the screen; `Truth` alone looks at
/// the game behind them, so that the two can be compared.
class MatchProbe final {
public:
    static bool HasBoard();
    /// Whether a touch would reach the board.
    static bool TakesMove();

    /// These four need a board. A1, B1 … H8, each X for black, O for white or - for none.
    static std::string Discs();
    static std::vector<std::string> MarkedSquares();
    static std::vector<std::string> SquaresWithPieces();
    /// In pixels from the top-left corner of the screen.
    static Vec2 PlaceOf(int grid);

    struct Game {
        std::string state;
        /// As `Discs`.
        std::string position;
        /// The turns so far, such as "F5D6".
        std::string record;
        bool playsBlack;
    };
    /// None before a game has been set up.
    static std::optional<Game> Truth();
};

}  // namespace luminar
