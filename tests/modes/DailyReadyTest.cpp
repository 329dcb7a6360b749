/*
 * Works the daily ready screen by taps on a calendar whose date comes from global.serverTime.
 * Tests change the days' data or the clock, then read the chosen day and colour from GlobalData
 * and count pictures on the panel.
 */
#include "core/user/UserData.h"
#include "core/util/UIMyAnchor.h"
#include "modes/daily/GameReadyDailyCalendarViewer.h"
#include "modes/data/DailyDataManager.h"
#include "tests/modes/ReadyTest.h"

namespace luminar {

namespace {

constexpr Vec2 CLOSE_LIVES_DIALOG{246, 210};

/// January 2025 begins on a Wednesday.
Vec2 Cell(int day) {
    // Puts the 1st in column 3 of a week that begins on Sunday. Day 10 has index 12, so column 5
    // of row 1, at (168, 40).
    const int index = day + 2;
    return {-252 + 84 * (index % 7), 124 - 84 * (index / 7)};
}

DailyData& Day(int day) {
    // A reference to the manager's data lets tests change a day in place. The day must be one the
    // manager holds.
    return *DailyDataManager::instance().GetDailyData(day);
}

using DailyReadyTest = ReadyTest;

TEST_F(DailyReadyTest, OnlyDaysUpToTodayAreOpen) {
    Open(GameMode::DAILY);
    // 31 days less the 10 up to today.
    EXPECT_EQ(CountVisible("daily_base_lock"), 21);
    Touch(Cell(11));
    Touch(Cell(10));
    EXPECT_EQ(global.dailySelectDay, 10);
    Touch(NEXT);
    EXPECT_EQ(global.dailySelectDay, 1);
    Touch(PREVIOUS);

    Tap(START);
    Tap(PREVIOUS);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(global.dailySelectDay, 10);
}

TEST_F(DailyReadyTest, TheDaysRuleDecidesTheColor) {
    Day(1).selectColorType = DailyData::SelectColorType::SELECT;
    Day(2).selectColorType = DailyData::SelectColorType::WHITE;
    Open(GameMode::DAILY);
    Touch(Cell(1));
    Touch(COLOR);
    EXPECT_EQ(global.offlineSelectColorIndex, 1);

    Touch(NEXT);
    Touch(COLOR);
    EXPECT_TRUE(Sees("選ぶことが出来ません。"));
    EXPECT_EQ(global.offlineSelectColorIndex, 1);

    Touch({0, 0});
    Touch(PREVIOUS);
    // Back on day 1, the white chosen there earlier is gone and the colour is black again.
    EXPECT_TRUE(Sees("先攻(黒)で始まります"));
    EXPECT_EQ(global.offlineSelectColorIndex, 0);
}

TEST_F(DailyReadyTest, PiecesWonLandOnTheCalendarOnce) {
    Open(GameMode::DAILY);
    // The pieces are won while the screen is away, so the next Show finds them new. Once they have
    // landed the new counts are 0, which keeps them from landing twice.
    Hide();
    for (DailyData::PieceData& piece : Day(3).pieceData) piece.GetPiece();
    Day(7).pieceData.front().GetPiece();
    Show();
    EXPECT_EQ(CountVisible("game_bar_piece"), 0);

    StepSeconds(8);
    EXPECT_EQ(CountVisible("game_bar_piece"), 3);
    EXPECT_EQ(CountVisible("daily_base_clear"), 1);
    EXPECT_EQ(Day(3).GetPieceNewNum() + Day(7).GetPieceNewNum(), 0);

    // It tells of what it was filled with until it is filled again.
    GameReadyDailyCalendarViewer& calendar = *panel->GetBelow<GameReadyDailyCalendarViewer>();
    EXPECT_TRUE(calendar.flgNew());
    calendar.SetYearMonth();
    EXPECT_FALSE(calendar.flgNew());
}

TEST_F(DailyReadyTest, APressedDayGlowsAtThePicturesOwnSize) {
    Open(GameMode::DAILY);
    Press(Cell(10));
    StepFrames();
    std::vector<Vec2> glows;
    for (const Sprite* sp : Visible<Sprite>(panel))
        if (sp->pictureName() == "square_button_add") glows.push_back(sp->VisibleRect().Size());
    // Cells are 84 apart, so a glow fitted to its cell would be far smaller than 184.
    EXPECT_THAT(glows, testing::ElementsAre(Vec2(184, 184)));
    Release();
}

TEST_F(DailyReadyTest, ANewMonthVoidsTheChosenDay) {
    global.serverTime = DateTime::From(2025, 1, 31);
    global.nowLife = 0;
    Open(GameMode::DAILY);
    Touch(Cell(31));
    Touch(START);
    ASSERT_TRUE(Sees("ライフが足りないため"));

    // The month turns while the dialog is open. A life is given as well, so a lack of lives cannot
    // be what stops START.
    global.serverTime = DateTime::From(2025, 2, 1);
    global.nowLife = 1;
    Touch(CLOSE_LIVES_DIALOG);
    Touch(START);
    EXPECT_EQ(starts, 0);
    EXPECT_EQ(CountVisible("daily_text_february"), 1);
    EXPECT_EQ(CountVisible("daily_base_unlock"), 1);
}

TEST_F(DailyReadyTest, TheCollectionButtonWaitsForTheCollectionToOpen) {
    const Vec2 button{212, UIMyAnchor::GetBottomAnchorY() + 38};
    Open(GameMode::DAILY);
    Touch(button);
    EXPECT_EQ(collectionVisits, 0);

    UserData::instance().SetParam(UserData::SaveType::OPEN_COLLECTION_FLG, true);
    screen->SetHitEnable(true);
    Touch(button);
    EXPECT_EQ(collectionVisits, 1);
}

}  // namespace

}  // namespace luminar
