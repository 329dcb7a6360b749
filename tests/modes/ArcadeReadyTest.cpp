/*
 * Works the arcade ready screen by taps and checks the chosen level, the stars that open areas and
 * the clear rates. Stars and server answers are put into shared singletons, and the choices are
 * read back from GlobalData.
 */
#include "core/MyJsonObject.h"
#include "core/user/UserData.h"
#include "modes/arcade/GameReadyArcadeViewer.h"
#include "modes/data/ArcadeData.h"
#include "modes/data/ChallengeWorldDataManager.h"
#include "tests/modes/ReadyTest.h"

namespace luminar {

namespace {

constexpr Vec2 NEXT_PAGE{240, 212};

// Five squares to a row, counted from the top left: index 8 is column 3 of row 1, at (106, 23).
Vec2 Square(int index) {
    return {-212 + 106 * (index % 5), 121 - 98 * (index / 5)};
}

void SetStars(int level, int stars) {
    ArcadeData::instance().SetLevelDataGetStarNumMax(level, stars);
}

using ArcadeReadyTest = ReadyTest;

TEST_F(ArcadeReadyTest, IntroducesItselfOnceARunAndKeepsTheNextAreaLocked) {
    Create(GameMode::ARCADE);
    // Hiding a screen that has not been shown must end at once, with no time stepped.
    screen->Hide();
    EXPECT_TRUE(screen->isViewEnd());
    Show();
    EXPECT_TRUE(Sees("たどり着けるかな？"));
    Touch({0, 0});
    Hide();
    Show();
    EXPECT_FALSE(Sees("たどり着けるかな？"));

    Touch(NEXT_PAGE);
    EXPECT_TRUE(Sees("星が25個必要です。"));
    Touch({0, 0});
    Touch(Square(3));
    EXPECT_EQ(global.arcadeSelectLevelIndex, 3);
}

TEST_F(ArcadeReadyTest, ArrowsGoRoundTheOpenLevelsButNotAfterStart) {
    Open(GameMode::ARCADE);
    Touch(Square(0));
    Touch(PREVIOUS);
    EXPECT_EQ(global.arcadeSelectLevelIndex, 24);
    Touch(NEXT);
    Touch(COLOR);
    EXPECT_TRUE(Sees("後攻(白)で始める"));

    // Tap leaves out Touch's wait, so NEXT arrives right after START and must no longer move the
    // choice.
    Tap(START);
    Tap(NEXT);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(global.arcadeSelectLevelIndex, 0);
    EXPECT_EQ(global.offlineSelectColorIndex, 1);
}

TEST_F(ArcadeReadyTest, StarsOfAResumedGameOpenAnAreaThatTheArrowsReachAtOnce) {
    // Eight levels give 24 stars, one short of the 25 for the second area. RememberStart(8) comes
    // before level 8 gets its stars, so Show begins with the old eight medals and the ninth
    // follows, making 27.
    for (int level = 0; level < 8; ++level) SetStars(level, 3);
    UserRecord::instanse().OnWriteServerData(UserData::OwnId(), UserRecord::DATA_TYPE::CHALLENGE,
                                             MyJsonObject(R"({"play":1})"));
    Create(GameMode::ARCADE);
    screen->arcade().RememberStart(8);
    SetStars(8, 3);
    Show();
    EXPECT_EQ(CountVisible("clear_medal"), 8);

    ASSERT_TRUE(StepUntil([this] { return Sees("新しいエリアが開放されました。"); }, 10));
    EXPECT_EQ(CountVisible("clear_medal"), 9);
    EXPECT_EQ(CountVisible("challenge_lock"), 0);
    EXPECT_TRUE(Sees("27"));

    StepSeconds(0.5);
    Touch({0, 0});
    Touch(Square(0));
    Touch(PREVIOUS);
    EXPECT_EQ(global.arcadeSelectLevelIndex, 49);
}

TEST_F(ArcadeReadyTest, TheClearRateComesFromTheUncappedCounts) {
    ChallengeWorldDataManager::instanse().ReadResponce(
        MyJsonObject(R"([{"level":1,"num_play_user":160000,"num_clear_user":60000}])"));
    Open(GameMode::ARCADE);
    Touch(Square(0));
    // 60000 of 160000 is 37.5 %, shown as 38; the capped 99999 would have given 60. A level
    // without counts reads 0 %.
    EXPECT_TRUE(Sees("チャレンジ人数：99999人"));
    EXPECT_TRUE(Sees("クリア人数：60000人(38%)"));
    Touch(NEXT);
    EXPECT_TRUE(Sees("クリア人数：0人(0%)"));
}

}  // namespace

}  // namespace luminar
