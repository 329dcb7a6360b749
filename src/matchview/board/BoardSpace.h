#pragma once

#include "core/Constants.h"
#include "engine/Grid.h"
#include "platform/Math.h"
#include "platform/scene/Layer.h"

/// The board lies on the world's origin, with x growing from column A to H and z falling from row 1 to 8.
namespace luminar::BoardSpace {

inline constexpr float BOARD_SIZE = 16;
inline constexpr float BOARD_SIZE_H = BOARD_SIZE / 2;
inline constexpr float SQUARE_SIZE = BOARD_SIZE / Squares::BOARD_SIZE;
/// Of the middle of a disc at rest.
inline constexpr float STONE_HEIGHT = 0.18f;

/// Discs, pieces and their shadows. They are drawn over the board, so a turning disc never cuts into it.
inline constexpr Layer STONE_LAYER = Constants::LAYER_NAME_STONE;
/// What only the flight into the room shows.
inline constexpr Layer LOUNGE_LAYER = "Lounge";

constexpr Vec3 CentreOf(int grid, float height = 0) {
    return {(Squares::Pos2GridX(grid) + 0.5f) * SQUARE_SIZE - BOARD_SIZE_H, height,
            BOARD_SIZE_H - (Squares::Pos2GridY(grid) + 0.5f) * SQUARE_SIZE};
}

}  // namespace luminar::BoardSpace
