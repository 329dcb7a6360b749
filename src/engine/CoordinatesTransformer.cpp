/*
 * Maps squares by quarter turns and an optional mirroring of the columns, both chosen from the
 * first move alone.
 */
#include "engine/CoordinatesTransformer.h"

#include "engine/Grid.h"

namespace luminar {

namespace {
constexpr int LAST = Squares::BOARD_SIZE - 1;
}

// E6 is column 4, row 5; three quarter turns give (5,3), (3,2), (2,4), and the mirror gives (5,4),
// F5.
CoordinatesTransformer::CoordinatesTransformer(int firstMove)
    : mirror(firstMove == Squares::E6 || firstMove == Squares::D3) {
    if (firstMove == Squares::D3) rotate = ROTATE_90;
    if (firstMove == Squares::C4) rotate = ROTATE_180;
    if (firstMove == Squares::E6) rotate = ROTATE_270;
}

int CoordinatesTransformer::Normalize(int pos) const {
    if (!Squares::IsSquare(pos)) return pos;
    pos = RotatePoint(pos, rotate);
    return mirror ? MirrorPoint(pos) : pos;
}

// Undoes the steps of Normalize in reverse order, mirror first.
int CoordinatesTransformer::Denormalize(int pos) const {
    if (!Squares::IsSquare(pos)) return pos;
    return RotatePoint(mirror ? MirrorPoint(pos) : pos, -rotate);
}

int CoordinatesTransformer::RotatePoint(int oldPos, int rotateType) {
    int pos = oldPos;
    // The mask also handles negative turns: -1 & 3 is 3.
    for (int quarters = rotateType & 3; quarters > 0; --quarters) {
        pos = Squares::Grid2Pos(Squares::Pos2GridY(pos), LAST - Squares::Pos2GridX(pos));
    }
    return pos;
}

int CoordinatesTransformer::MirrorPoint(int pos) {
    return Squares::Grid2Pos(LAST - Squares::Pos2GridX(pos), Squares::Pos2GridY(pos));
}

}  // namespace luminar
