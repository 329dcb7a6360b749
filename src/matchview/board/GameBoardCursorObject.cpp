/*
 * Draws one tile with the cursor material and moves it over the middle of a given square, at
 * STONE_HEIGHT.
 */
#include "matchview/board/GameBoardCursorObject.h"

#include "matchview/board/BoardSpace.h"
#include "matchview/stage/BoardModel.h"

namespace luminar {

void GameBoardCursorObject::Init() {
    AddMesh(this, BoardModel::Tile(), "game_board_cursor");
}

void GameBoardCursorObject::SetPos(int grid) {
    SetPosition(BoardSpace::CentreOf(grid, BoardSpace::STONE_HEIGHT));
}

}  // namespace luminar
