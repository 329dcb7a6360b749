#pragma once

#include "collection/puzzle/PuzzleBoard.h"

/// The animations of the puzzle, with their sounds. Each ends when the last thing has come to rest.
namespace luminar::PuzzleMotions {

/// The pieces appear one after the other.
Routine Present(PuzzleBoard::Pieces pieces);
/// A piece that has snapped home lights up.
Routine GlowOnFit(Ref<PuzzlePiece> piece);
/// The fewer they are, the more leisurely they fly.
Routine FlyHome(PuzzleBoard::Pieces pieces);
/// A wave of light, and a flash under which the seams vanish.
Routine Celebrate(Ref<PuzzleBoard> board);
/// The picture loosens, bursts, and falls into the band below.
Routine BreakUp(PuzzleBoard::Pieces pieces);

}  // namespace luminar::PuzzleMotions
