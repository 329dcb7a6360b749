/*
 * Checks that the online viewer's countdown starts the game by itself, and adds no second start
 * when READY was pressed first.
 */
#include "modes/ready/GameReadyOnlineViewer.h"
#include "tests/modes/ReadyTest.h"

namespace luminar {

namespace {

using State = GameReadyOnlineViewer::State;

constexpr Vec2 READY{-130, -120};

using OnlineReadyTest = ReadyTest;

TEST_F(OnlineReadyTest, TheCountdownPressesReadyUnlessThePlayerHas) {
    Create(GameMode::ONLINE_FREE);
    GameReadyOnlineViewer& viewer = screen->online();
    Show();
    viewer.ChangeState(State::PLAYER_READY);
    viewer.ShowWaitTimer();
    StepSeconds(9);
    EXPECT_EQ(starts, 0);
    StepSeconds(4);
    EXPECT_EQ(starts, 1);

    // At least the same 13 seconds pass here, but the one new start is the tap's own.
    Hide();
    Show();
    viewer.ChangeState(State::PLAYER_READY);
    viewer.ShowWaitTimer();
    StepSeconds(1);
    Touch(READY);
    viewer.ChangeState(State::PLAYER_READY_OK);
    StepSeconds(12);
    EXPECT_EQ(starts, 2);
    EXPECT_FALSE(viewer.showWaitTimeFlg());
}

}  // namespace

}  // namespace luminar
