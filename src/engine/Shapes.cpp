/*
 * Finds shapes on a board: joined regions, clumps and walls. The clump test builds on the regions
 * and then looks along rows and columns for opposing discs caught in between; the wall test works
 * inward from one edge, line by line. The functions keep no state and only read the board.
 */
#include "engine/Shapes.h"

#include <algorithm>
#include <utility>

#include "engine/Board.h"

namespace luminar {

namespace {

constexpr int WALL_LENGTH = 3;

bool Sees(const Board& board, int pos, int dir, GridState color) {
    // Steps before it looks, so the start square never counts, and passes over empty squares as
    // well as other discs. The ring of walls ends the walk.
    do {
        pos += dir;
    } while (board.GetDisk(pos) != color && board.GetDisk(pos) != GridState::WALL);
    return board.GetDisk(pos) == color;
}

bool LiesBetween(const Board& board, int pos, GridState color) {
    const auto onBothSides = [&](int dir) { return Sees(board, pos, dir, color) && Sees(board, pos, -dir, color); };
    return onBothSides(Board::DIR_DOWN) || onBothSides(Board::DIR_RIGHT);
}

bool CheckThreeStone(const Board& board, GridState color, int pos, int dir) {
    for (int run = 0; board.GetDisk(pos) != GridState::WALL; pos += dir) {
        run = board.GetDisk(pos) == color ? run + 1 : 0;
        if (run == WALL_LENGTH) return true;
    }
    return false;
}

/// Whether the colour has a move on one of the `lines` lines nearest to the edge.
bool CheckCanStore(const Board& board, GridState color, const Edge& edge, int lines) {
    for (int depth = 0; depth < lines; ++depth) {
        for (int place = 0; place < Board::BOARD_SIZE; ++place) {
            if (board.CanFlip(color, edge.At(place, depth))) return true;
        }
    }
    return false;
}

}  // namespace

std::vector<Region> FindRegions(const Board& board, GridState state) {
    std::vector<Region> regions;
    std::array<bool, Board::NUM_DISK> seen{};
    const auto claim = [&](int pos) { return board.GetDisk(pos) == state && !std::exchange(seen[pos], true); };
    for (int start : ALL_SQUARES) {
        if (!claim(start)) continue;
        Region& region = regions.emplace_back(Region{start});
        // The region is its own queue and grows while it is read, so it is indexed, not iterated:
        // push_back may move its storage.
        for (std::size_t next = 0; next < region.size(); ++next) {
            for (int dir : {Board::DIR_UP, Board::DIR_LEFT, Board::DIR_RIGHT, Board::DIR_DOWN}) {
                if (claim(region[next] + dir)) region.push_back(region[next] + dir);
            }
        }
    }
    return regions;
}

bool CheckDango(const Board& board, GridState color) {
    // A colour with no discs has no regions and passes this half too.
    return FindRegions(board, color).size() <= 1 && std::ranges::none_of(ALL_SQUARES, [&](int pos) {
               return board.GetDisk(pos) == Board::GetOpponent(color) && LiesBetween(board, pos, color);
           });
}

bool CheckWall(const Board& board, GridState color, const Edge& edge) {
    for (int depth = 1; depth < Board::BOARD_SIZE - 1; ++depth) {
        if (CheckThreeStone(board, color, edge.At(0, depth), edge.along))
            return !CheckCanStore(board, color, edge, depth);
    }
    return false;
}

}  // namespace luminar
