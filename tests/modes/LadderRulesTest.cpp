/*
 * Checks the thresholds of the arcade and of the rewarded movies at the values on either side of a
 * step: stars for a result, areas for stars, and the wait between two movies.
 */
#include <fmt/format.h>

#include "core/GlobalData.h"
#include "core/MyJsonObject.h"
#include "modes/data/ArcadeDataManager.h"
#include "modes/data/PresentAdData.h"
#include "tests/support/RuntimeTest.h"

namespace luminar {
namespace {

TEST(LadderRules, StarsFollowTheRoundedShareOfTheFinalBoard) {
    struct Case {
        int discs;
        int stars;
    };
    // 33 of 64 is 51.6 % and 51 of 64 is 79.7 %: both earn the star by rounding.
    for (const auto [discs, stars] : {Case{32, 0}, {33, 1}, {41, 1}, {42, 2}, {50, 2}, {51, 3}, {64, 3}}) {
        // The float is a share, the int below a percentage. The .f matters: 51 / 64 in whole
        // numbers is 0 and would be read as 0 %.
        EXPECT_EQ(ArcadeDataManager::CalcStarNum(discs / 64.f), stars) << discs << " of 64";
    }
    for (const auto [percent, stars] : {Case{0, 0}, {50, 0}, {51, 1}, {64, 1}, {65, 2}, {79, 2}, {80, 3}, {100, 3}}) {
        EXPECT_EQ(ArcadeDataManager::CalcStarNum(percent), stars) << percent << " %";
    }
}

TEST(LadderRules, AreasOpenInOrderAsStarsGather) {
    struct Case {
        int stars;
        int lastOpenPage;
    };
    // Pages 1, 2 and 3 open at 25, 75 and 120 stars. There is no page 4, so its price is -1 and it
    // stays shut even at 300.
    for (const auto [stars, page] : {Case{0, 0}, {24, 0}, {25, 1}, {74, 1}, {75, 2}, {119, 2}, {120, 3}, {300, 3}}) {
        EXPECT_EQ(ArcadeDataManager::GetUnlockPageMax(stars), page) << stars << " stars";
    }
    EXPECT_EQ(ArcadeDataManager::GetUnlockStarNum(1), 25);
    EXPECT_EQ(ArcadeDataManager::GetUnlockStarNum(4), -1);
    EXPECT_FALSE(ArcadeDataManager::UnlockPage(4, 300));
}

/// The clock stands at noon.
using MovieIntervalTest = RuntimeTest;

TEST_F(MovieIntervalTest, TheNextMovieComesTwoSecondsBeforeTheIntervalHasPassed) {
    GlobalData::instance().serverConstantsData.adMovieViewRate = 600;
    PresentAdData& present = PresentAdData::instanse();
    struct Case {
        const char* lastReward;
        bool canWatch;
    };
    // With 600 seconds between movies, 11:50:02 lies 598 seconds before noon, which is enough;
    // 11:50:03 lies 597 before it, which is not.
    for (const auto [lastReward, canWatch] :
         {Case{"0", true}, {"", true}, {"2026-06-15 11:50:02", true}, {"2026-06-15 11:50:03", false}}) {
        present.ReadResponce(MyJsonObject(fmt::format(R"({{"enable":1,"result_date":"{}"}})", lastReward)));
        EXPECT_TRUE(present.flgEnable);
        EXPECT_EQ(present.CanTimeSpan(), canWatch) << lastReward;
    }
    // The answer before this one blocked the movie, so an answer without a date has to clear the
    // date that was kept.
    present.ReadResponce(MyJsonObject("{}"));
    EXPECT_FALSE(present.flgEnable);
    EXPECT_TRUE(present.CanTimeSpan());
}

}  // namespace
}  // namespace luminar
