#pragma once

namespace luminar {

/// The symmetry of the board that takes a game's first move to F5. The four possible first moves lead to images of
/// one position, so opening lines are stored for F5 alone.
class CoordinatesTransformer {
public:
    static constexpr int ROTATE_90 = 1, ROTATE_180 = 2, ROTATE_270 = 3;

    explicit CoordinatesTransformer(int firstMove);

    /// From the game's squares to the book's, and back. A pass stays a pass.
    int Normalize(int pos) const;
    int Denormalize(int pos) const;

    static int RotatePoint(int oldPos, int rotateType);
    static int MirrorPoint(int pos);

private:
    int rotate = 0;
    bool mirror = false;
};

}  // namespace luminar
