#pragma once

#include <array>
#include <vector>

#include "engine/Grid.h"

namespace luminar {

class Board;

/// One side of the board. Its squares are numbered 0 to 7, from the corner nearer to A1.
struct Edge {
    int first;
    int along;
    int inward;

    /// The square at a place along the edge, `depth` lines in from it.
    constexpr int At(int place, int depth = 0) const { return first + place * along + depth * inward; }

    /// The place of a square on the line `depth` in from the edge, or -1.
    constexpr int PlaceOf(int pos, int depth = 0) const {
        for (int place = 0; place < Squares::BOARD_SIZE; ++place) {
            if (At(place, depth) == pos) return place;
        }
        return -1;
    }
};

/// Up, under, right, left: the order in which saved games list them.
inline constexpr std::array<Edge, 4> EDGES{{
    {Squares::A1, Squares::DIR_RIGHT, Squares::DIR_DOWN},
    {Squares::A8, Squares::DIR_RIGHT, Squares::DIR_UP},
    {Squares::H1, Squares::DIR_DOWN, Squares::DIR_LEFT},
    {Squares::A1, Squares::DIR_DOWN, Squares::DIR_RIGHT},
}};

/// Squares that hold the same and are joined side to side.
using Region = std::vector<int>;
std::vector<Region> FindRegions(const Board& board, GridState state);

/// The colour's discs form one clump: all joined, with no disc of the opponent between two of them in a row or column.
bool CheckDango(const Board& board, GridState color);

/// The colour has walled itself off from an edge: it has three discs in line facing it, and no move beyond them.
bool CheckWall(const Board& board, GridState color, const Edge& edge);

}  // namespace luminar
