#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace luminar {

/// What a cell holds. BLACK and WHITE also name the players.
enum class GridState { WALL = -1, EMPTY = 0, BLACK = 1, WHITE = 2 };

/// The eight directions; up is towards row 1.
enum class DirType { UP_LEFT, UP, UP_RIGHT, LEFT, RIGHT, DOWN_LEFT, DOWN, DOWN_RIGHT };

/// The geometry of the board. The 64 squares lie in a list of 91 cells, nine to a row, and every other cell is a
/// wall: a walk in any direction needs no bounds test. A square is its cell number, a plain int, so that a
/// direction is something to add to it.
struct Squares {
    static constexpr int BOARD_SIZE = 8;
    static constexpr int NUM_SQUARES = BOARD_SIZE * BOARD_SIZE;
    static constexpr int NUM_DISK = 91;

    enum Grid : int {
        // clang-format off
        A1 = 10, B1, C1, D1, E1, F1, G1, H1,
        A2 = 19, B2, C2, D2, E2, F2, G2, H2,
        A3 = 28, B3, C3, D3, E3, F3, G3, H3,
        A4 = 37, B4, C4, D4, E4, F4, G4, H4,
        A5 = 46, B5, C5, D5, E5, F5, G5, H5,
        A6 = 55, B6, C6, D6, E6, F6, G6, H6,
        A7 = 64, B7, C7, D7, E7, F7, G7, H7,
        A8 = 73, B8, C8, D8, E8, F8, G8, H8,
        // clang-format on
    };

    /// What a turn can hold in place of a square.
    enum Action : int { PASS = -1, NOMOVE = -2 };

    static constexpr int DIR_UP_LEFT = -10, DIR_UP = -9, DIR_UP_RIGHT = -8, DIR_LEFT = -1;
    static constexpr int DIR_RIGHT = 1, DIR_DOWN_LEFT = 8, DIR_DOWN = 9, DIR_DOWN_RIGHT = 10;
    /// The step of each direction, in DirType order.
    static constexpr std::array<int, 8> DIR_LIST{DIR_UP_LEFT, DIR_UP,        DIR_UP_RIGHT, DIR_LEFT,
                                                 DIR_RIGHT,   DIR_DOWN_LEFT, DIR_DOWN,     DIR_DOWN_RIGHT};

    /// A corner and the square diagonally next to it.
    struct Corner {
        int corner;
        int xSquare;
    };
    static constexpr std::array<Corner, 4> CORNERS{{{A1, B2}, {A8, B7}, {H1, G2}, {H8, G7}}};

    static constexpr bool IsSquare(int pos) { return pos >= A1 && pos <= H8 && pos % 9 != 0; }
    static constexpr int Grid2Pos(int x, int y) { return x + 9 * y + A1; }
    static constexpr int Pos2GridX(int pos) { return pos % 9 - 1; }
    static constexpr int Pos2GridY(int pos) { return pos / 9 - 1; }
    /// An index counts the squares alone, row by row, from 0 to 63.
    static constexpr int Grid2Index(int grid) { return Pos2GridX(grid) + BOARD_SIZE * Pos2GridY(grid); }
    static constexpr int Index2Grid(int index) { return Grid2Pos(index % BOARD_SIZE, index / BOARD_SIZE); }

    static constexpr GridState GetOpponent(GridState state) {
        return state == GridState::BLACK ? GridState::WHITE : state == GridState::WHITE ? GridState::BLACK : state;
    }

    static int GetDirPos(int pos, DirType dirType);
    /// How many steps in the direction lead from one square to the other; 0 when none do.
    static int GetDirIndex(int startGrid, int targetGrid, DirType dirType);

    /// "A1" to "H8", "PA" for a pass, and nothing for any other value.
    static std::string MoveCode(int move);
    static std::optional<int> ParseMoveCode(std::string_view code);
};

/// A1, B1 … H8.
inline constexpr auto ALL_SQUARES = [] {
    std::array<int, Squares::NUM_SQUARES> squares{};
    for (int index = 0; index < Squares::NUM_SQUARES; ++index) squares[index] = Squares::Index2Grid(index);
    return squares;
}();

}  // namespace luminar
