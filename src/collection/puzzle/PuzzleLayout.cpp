/*
 * Holds the geometry of the puzzle: it turns a piece's number into its home and shape, and works
 * out where a dragged, dropped or scattered piece goes. It keeps no state between calls; the
 * caller passes in a position and applies the result.
 */
#include "collection/puzzle/PuzzleLayout.h"

#include "base/Random.h"
#include "core/util/ReversiUtil.h"
#include "core/util/UIMyAnchor.h"
#include "platform/Application.h"
#include "platform/widgets/Canvas.h"

namespace luminar::PuzzleLayout {

namespace {

constexpr float PIECE_FIT_SIZE = 30;
constexpr float PIECE_DRAG_UP_Y = 50;
constexpr float PIECE_DRAG_STEP = 50;

constexpr int PIECE_MOVE_RANGE_ADJUST_SIDE = 44;
constexpr int PIECE_MOVE_RANGE_ADJUST_TOP = 214;
constexpr int PIECE_MOVE_RANGE_ADJUST_BOTTOM = 124;

constexpr int PIECE_RAND_SIDE_RANGE = 560;
constexpr int PIECE_RAND_BOTTOM_RANGE = 60;
constexpr int PIECE_RAND_BOTTOM_BASE_Y = 360;

}  // namespace

Vec3 CalcPos(int index) {
    constexpr float MIDDLE = (SIDE - 1) / 2.f;
    // Rows count downwards while y grows upwards, hence the swapped subtraction. Piece 0 lies at
    // (-210.98, 210.98) and piece 9 at (-150.7, 150.7).
    return {(Column(index) - MIDDLE) * OFFSET, (MIDDLE - Row(index)) * OFFSET, 0};
}

PieceFrame GetPiecFrame(int index) {
    using enum PieceFrame;
    const bool left = Column(index) == 0;
    const bool right = Column(index) == SIDE - 1;
    // Alternates like a chessboard, so neighbours differ: piece 1 is a _2A, piece 2 a _3A and
    // piece 9 a _4A. Corners are picked before this counts.
    const bool hasTabs = (Column(index) + Row(index)) % 2 == 0;
    if (Row(index) == 0) return left ? _1A : right ? _1B : hasTabs ? _3A : _2A;
    if (Row(index) == SIDE - 1) return left ? _1C : right ? _1D : hasTabs ? _3D : _2D;
    if (left) return hasTabs ? _3B : _2B;
    if (right) return hasTabs ? _3C : _2C;
    return hasTabs ? _4A : _4B;
}

bool Fits(int index, Vec3 pos) {
    // The reach of 30 is just under half a cell, so a piece can never fit two homes.
    return glm::distance(Vec2(pos), Vec2(CalcPos(index))) <= PIECE_FIT_SIZE;
}

Vec3 FollowFinger(Vec3 pos, Vec2 finger) {
    // Aims above the finger, which would otherwise cover the piece.
    const Vec3 target{finger.x, finger.y + PIECE_DRAG_UP_Y, 0};
    const float lag = std::abs(glm::length(target) - glm::length(pos));
    const bool trails = lag > PIECE_DRAG_STEP && lag <= 2 * PIECE_DRAG_STEP;
    return trails ? pos + glm::normalize(target - pos) * PIECE_DRAG_STEP : target;
}

Vec3 KeepInReach(Vec3 pos) {
    // On a canvas 640 wide, the middle of a piece stays within 276 of the centre.
    const int side = Canvas::Width() / 2 - PIECE_MOVE_RANGE_ADJUST_SIDE;
    return glm::clamp(pos, {-side, UIMyAnchor::GetBottomAnchorY() + PIECE_MOVE_RANGE_ADJUST_BOTTOM, 0},
                      {side, UIMyAnchor::GetTopAnchorY() - PIECE_MOVE_RANGE_ADJUST_TOP, 0});
}

Vec3 ScatterPos() {
    // The band grows with the design area, not the screen: below that lies the footer.
    const int extra = ReversiUtil::GetAdjustHeightDiff(true, true);
    Random& random = Application::random();
    // x falls within 280 of the centre. Without extra height y runs from -360 to about -300, below
    // the picture's lower edge at -241; an extra 100 lowers the bottom of the band to -460.
    return {random.Next(PIECE_RAND_SIDE_RANGE) - PIECE_RAND_SIDE_RANGE / 2,
            random.Next(-extra, PIECE_RAND_BOTTOM_RANGE) - PIECE_RAND_BOTTOM_BASE_Y, 0};
}

}  // namespace luminar::PuzzleLayout
