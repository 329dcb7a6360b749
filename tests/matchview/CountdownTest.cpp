/*
 * Runs the countdown in stepped time, reads the number on the panel and counts the calls that
 * report its end. The tests vary the order of Show, Stop, Restart and Hide, and the length of the
 * fade.
 */
#include "matchview/bars/GameTimeLimitObject2.h"
#include "tests/ui/KitTest.h"
#include "title/data/OptionData.h"

namespace luminar {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class CountdownTest : public KitTest {
protected:
    // Must stay above the countdown, because members are initialised in the order of their
    // declaration and the callback is bound to this counter.
    int timeUps = 0;
    GameTimeLimitObject2& countdown = GameTimeLimitObject2::CreateHidden(panel, Counting(timeUps));
};

TEST_F(CountdownTest, VibratesAtFiveAndReportsTheEndOnce) {
    OptionData::instance().SetOptionParam(OptionData::OptionType::VIBRATION, true);
    countdown.Show(10);
    StepSeconds(9.5);
    // Half a second is left, and a begun second is shown as a whole one.
    EXPECT_THAT(Texts(), ElementsAre("1"));
    EXPECT_EQ(timeUps, 0);
    StepSeconds(1);
    // Eleven seconds are longer than the limit of ten, so a finished count that Restart revived
    // would report its end again.
    countdown.Stop();
    countdown.Restart();
    StepSeconds(11);
    EXPECT_THAT(Texts(), ElementsAre("0"));
    EXPECT_EQ(timeUps, 1);

    countdown.Show(5);
    StepSeconds(6);
    EXPECT_EQ(timeUps, 2);
    // The second count starts at five and adds no vibration; the first one passed through five.
    EXPECT_EQ(Journal::instance().vibrations, 1);
}

TEST_F(CountdownTest, APauseCostsNothingHoweverOftenItIsAskedFor) {
    countdown.Show(20);
    StepSeconds(7.6);
    countdown.Stop();
    StepSeconds(30);
    countdown.Stop();
    countdown.Restart();
    StepSeconds(2.5);
    // Of 20 seconds 12.4 are left at the pause. The expected number fits a pause that rounds this
    // up to 13: after 2.5 more seconds 10.5 remain, shown as 11, where plain subtraction would
    // give 9.9 and show 10.
    EXPECT_THAT(Texts(), ElementsAre("11"));

    countdown.Restart();
    StepSeconds(1);
    EXPECT_THAT(Texts(), ElementsAre("10")) << "resuming a running count gives no time back";
}

TEST_F(CountdownTest, NeverRunsOutWhenHiddenOrWithoutALimit) {
    countdown.Show(5);
    countdown.Hide();
    countdown.Restart();
    StepSeconds(6);
    countdown.Show(-1);
    StepSeconds(1);
    EXPECT_THAT(Texts(), IsEmpty());
    EXPECT_FALSE(countdown.viewFlg());
    EXPECT_EQ(timeUps, 0);
}

TEST_F(CountdownTest, CountsFromTheEndOfItsFadeThoughTheFadeIsPartOfTheLimit) {
    countdown.Show(0, 0.3f);
    StepSeconds(0.2);
    EXPECT_EQ(timeUps, 0) << "a limit of nothing still lets the ring appear";
    StepSeconds(0.2);
    EXPECT_EQ(timeUps, 1);

    countdown.Show(3, 0.3f);
    StepSeconds(2.8);
    EXPECT_THAT(Texts(), ElementsAre("1"));
    EXPECT_NEAR(countdown.GetThinkingTime(), 2.8, 0.05);
}

}  // namespace
}  // namespace luminar
