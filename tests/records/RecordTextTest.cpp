/*
 * Pins the texts and limits of the statistics: durations, rates, the most retried level, and the
 * sheets that gather the lines into sections. The first tests call plain functions with values of
 * their own; the sheet tests need the runtime, as they read the records that UserRecord holds.
 */
#include "records/statistics/RecordText.h"

#include <gmock/gmock.h>

#include "core/MyJsonObject.h"
#include "core/user/UserData.h"
#include "records/statistics/RecordSheet.h"
#include "tests/support/RuntimeTest.h"

namespace luminar {
namespace {

// The leading unit has no zero in front and those after it have two digits: 3725 seconds are 1
// hour, 02 minutes and 05 seconds. Hours stop at 23 but minutes and seconds run on, so 90061,
// which is 25:01:01, reads 23:01:01.
TEST(RecordTextTest, Durations) {
    const std::pair<int, std::string_view> cases[] = {{0, "0秒"},
                                                      {59, "59秒"},
                                                      {60, "1分00秒"},
                                                      {3599, "59分59秒"},
                                                      {3725, "1時間02分05秒"},
                                                      {86399, "23時間59分59秒"},
                                                      {86400, "23時間00分00秒"},
                                                      {90061, "23時間01分01秒"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(GetTimeString(seconds), text);
}

// The win rate is cut, not rounded: 2 of 3 is 66. A billion wins times 100 does not fit in 32
// bits, so the sum needs a wider type. The average is rounded to one decimal, 5 / 3 giving 1.7,
// and a whole number loses its decimal. No games give 0 instead of a division by zero.
TEST(RecordTextTest, RatesSurviveNoGamesAndHugeCounts) {
    EXPECT_EQ(WinRate({.win = 2, .play = 3}), 66);
    EXPECT_EQ(WinRate({.win = 5, .play = 0}), 0);
    EXPECT_EQ(WinRate({.win = 1'000'000'000, .play = 2'000'000'000}), 50);
    EXPECT_EQ(RetryAverageText({.play = 3, .retry = 5}), "1.7");
    EXPECT_EQ(RetryAverageText({.play = 3, .retry = 6}), "2");
    EXPECT_EQ(RetryAverageText({.play = 0, .retry = 6}), "0");
}

TEST(RecordTextTest, TheLowestOfTheMostRetriedLevelsIsNamed) {
    ArcadeData::Ladder ladder;
    // Levels are stored from 0 and named from 1, so entry 0 is "Lv 1".
    for (int level = 0; ArcadeData::Data & entry : ladder) entry.level = level++;
    EXPECT_EQ(FindMostRetried(ladder).stage, "-");
    ladder[0].retryNum = 3;
    EXPECT_EQ(FindMostRetried(ladder).stage, "Lv 1");
    // Entries 4 and 8 share the highest count. The lower one is named, as "Lv 5", and the added
    // word says that there are others.
    ladder[4].retryNum = ladder[8].retryNum = 7;
    EXPECT_EQ(FindMostRetried(ladder).stage, "Lv 5 他");
    EXPECT_EQ(FindMostRetried(ladder).retryNum, 7);
}

using RecordSheetTest = RuntimeTest;

TEST_F(RecordSheetTest, TheTotalOfHugeCountsIsHeldAtTheCap) {
    using enum UserRecord::DATA_TYPE;
    // Two modes with two billion games each add up to four billion, more than a signed 32-bit
    // number holds, so the cap must apply to a sum that has not overflowed.
    for (const auto type : {ONLINE_FREE, ONLINE_TOURNAMENT}) {
        UserRecord::instanse().OnWriteServerData("7", type, MyJsonObject(R"({"play":2000000000})"));
    }
    EXPECT_EQ(MakeOnlineSheet("7")[0].lines[0].value, "99999999回");
    const RecordSheet sheet = MakeFullSheet("7");
    EXPECT_EQ(sheet[0].lines[0].value, "99999999 回");
    EXPECT_EQ(sheet.size(), 4) << "another user's games against the computer are not shown";
}

TEST_F(RecordSheetTest, ThePlayerHimselfHasTheSectionsAgainstTheComputer) {
    // Reduces a sheet to its modes and line counts, which also pins the order of the sections.
    const auto sizes = [](const RecordSheet& sheet) {
        std::vector<std::pair<GameMode, std::size_t>> found;
        for (const RecordSection& section : sheet) found.emplace_back(section.gameMode, section.lines.size());
        return found;
    };
    using enum GameMode;
    using testing::ElementsAre;
    using testing::Pair;
    EXPECT_THAT(sizes(MakeFullSheet(UserData::OwnId())),
                ElementsAre(Pair(ALL, 7), Pair(ARCADE, 15), Pair(DAILY, 13), Pair(ONLINE_RANKING, 10),
                            Pair(ONLINE_FREE, 10), Pair(ONLINE_PASSWORD, 10)));
    // For anyone else the arcade and daily sections are missing, and the summary shrinks from 7
    // lines to 4.
    EXPECT_THAT(sizes(MakeFullSheet("7")),
                ElementsAre(Pair(ALL, 4), Pair(ONLINE_RANKING, 10), Pair(ONLINE_FREE, 10), Pair(ONLINE_PASSWORD, 10)));
}

}  // namespace
}  // namespace luminar
