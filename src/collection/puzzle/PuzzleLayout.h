#pragma once

#include "platform/Math.h"

namespace luminar {

/// The four corners, the two kinds of edge piece (top, left, right, bottom) and the two inner shapes.
enum class PieceFrame { _1A, _1B, _1C, _1D, _2A, _2B, _2C, _2D, _3A, _3B, _3C, _3D, _4A, _4B };

/// Where the pieces belong and how they move under the finger. They are numbered row by row from the top left, and
/// positions are from the middle of the picture.
namespace PuzzleLayout {

inline constexpr int SIDE = 8;
/// The width of a cell.
inline constexpr float OFFSET = 60.28f;
/// From the art of a piece, whose cell is 88 wide, to the screen.
inline constexpr float SCALE = 0.685f;

constexpr int Column(int index) {
    return index % SIDE;
}
constexpr int Row(int index) {
    return index / SIDE;
}

/// A piece's home.
Vec3 CalcPos(int index);
PieceFrame GetPiecFrame(int index);
/// Whether a piece that is let go there snaps home.
bool Fits(int index, Vec3 pos);

/// Where a dragged piece goes next, on its way to just above the finger.
Vec3 FollowFinger(Vec3 pos, Vec2 finger);
/// The nearest place that is clear of the screen's edges, the header and the footer.
Vec3 KeepInReach(Vec3 pos);

/// By chance: a place in the band below the picture where loose pieces lie.
Vec3 ScatterPos();

}  // namespace PuzzleLayout

}  // namespace luminar
