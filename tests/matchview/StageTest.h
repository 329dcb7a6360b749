#pragma once

#include "engine/Board.h"
#include "matchview/board/GameBoardObject.h"
#include "matchview/stage/GameStage.h"
#include "tests/support/RuntimeTest.h"

namespace luminar {

/// The stage of a match, showing the start of `game`.
class StageTest : public RuntimeTest {
protected:
    StageTest() {
        game.InitBoardData(true);
        view.ShowPosition(game);
    }

    /// Plays moves such as "F5D6" on `game` alone, passing where a side must.
    void Play(std::string_view moves) {
        for (std::size_t at = 0; at < moves.size(); at += 2) {
            if (!game.CanPlay()) game.Pass();
            ASSERT_GT(game.Movable(*Board::ParseMoveCode(moves.substr(at, 2))), 0) << moves.substr(at);
        }
    }

    /// Every disc shows its colour in `board`, and none is in the air.
    void ExpectAtRest(const Board& board) const {
        for (const int grid : ALL_SQUARES) {
            const std::string code = Board::MoveCode(grid);
            EXPECT_EQ(view.GetShownState(grid), board.GetDisk(grid)) << code;
            EXPECT_NEAR(view.node().FindChild("Stones/stone_" + code)->position().y, 0, 0.01) << code;
        }
    }

    GameStage stage = GameStage::Build();
    GameBoardObject& view = stage.boardObj;
    Board game;
};

}  // namespace luminar
