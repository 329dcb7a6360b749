/*
 * Runs the life bar and the compact counter against a simulated clock and checks the hearts and
 * texts they show. The fixture changes the shared GlobalData singleton the way an answer of the
 * server would, and the displays on the panel have to pick that up in later steps. Tests therefore
 * set the lives first, create a display, step time and then look.
 */
#include "KitTest.h"
#include "core/GlobalData.h"
#include "ui/life/LifeViewer.h"
#include "ui/life/LifeViewer2.h"

namespace luminar {

namespace {

using testing::ElementsAre;

class LifeViewerTest : public KitTest {
protected:
    /// As an answer of the server would; a life takes ten seconds.
    void SetLives(int lives, int cap = 5) {
        global.serverConstantsData.lifeRecoveryMax = cap;
        global.serverConstantsData.lifeRecoveryTime = 10;
        global.nowLife = lives;
        global.lifeRecoveryTime = GlobalData::LifeClock();
        // Both local counts go back to zero, so lives recovered or spent since the last answer are
        // not added to the new number.
        global.localRecoveryLifeNumber = global.localUseLifeNumber = 0;
        global.lifeServerFlag = true;
    }
    LifeViewer& ShowBar() {
        LifeViewer& bar = LifeViewer::Create(panel, true);
        bar.ViewUpdate();
        return bar;
    }
    int Hearts() const { return CountVisible("heart_on"); }

    GlobalData& global = GlobalData::instance();
};

TEST_F(LifeViewerTest, RecoversByTheClockUpToTheCap) {
    SetLives(3);
    ShowBar();
    EXPECT_THAT(Texts(), ElementsAre("TIME 00:10"));
    StepSeconds(11);
    EXPECT_EQ(Hearts(), 4);
    // 41 seconds make four recoveries, 3 + 4 = 7, which the cap holds at 5.
    StepSeconds(30);
    EXPECT_EQ(Hearts(), 5);
    EXPECT_THAT(Texts(), ElementsAre("TIME --:--"));
}

TEST_F(LifeViewerTest, ACapAboveFiveHasNoSixthHeart) {
    SetLives(4, 8);
    ShowBar();
    StepSeconds(45);
    EXPECT_EQ(Hearts(), 5);
    EXPECT_EQ(global.GetLifeNow(), 8);
}

TEST_F(LifeViewerTest, SpendingShowsAtOnceAndTheServerHasTheLastWord) {
    SetLives(7);
    LifeViewer& bar = ShowBar();
    StepFrames();
    // 7 - 1 = 6 is one above the cap of 5, shown as +1.
    Await(bar.UseLifeAnimetion());
    StepSeconds(0.5);
    EXPECT_THAT(Texts(), ElementsAre("+1"));

    SetLives(5);
    StepFrames();
    Await(bar.UseLifeAnimetion());
    EXPECT_EQ(Hearts(), 4);
    // The new answer clears the spent life, so the bar returns from 4 hearts to 5.
    SetLives(5);
    StepSeconds(1);
    EXPECT_EQ(Hearts(), 5);
}

TEST_F(LifeViewerTest, EveryBarFollowsAnAnswerEvenAfterAFadeCutItsAnimation) {
    SetLives(1);
    LifeViewer& first = ShowBar();
    ShowBar();
    SetLives(5);
    StepFrames(3);
    first.Fade(1, 0.3f);
    StepSeconds(2);
    SetLives(2);
    StepSeconds(2);
    // Both bars are on the panel, so two lives light two hearts in each.
    EXPECT_EQ(Hearts(), 2 + 2);
}

TEST_F(LifeViewerTest, CompactCounterKeepsRecoveredLivesThroughAFade) {
    SetLives(3);
    LifeViewer2& counter = LifeViewer2::Create(panel, LifeViewer2::Type::NORMAL);
    StepSeconds(11);
    counter.Fade(1, 0.3f);
    EXPECT_THAT(Texts(), ElementsAre("4", "/5"));
    StepSeconds(40);
    EXPECT_THAT(Texts(), ElementsAre("5", "/5"));
    counter.SetNoneUseLife(true);
    EXPECT_THAT(Texts(), ElementsAre("消費なし"));
}

TEST_F(LifeViewerTest, CompactCounterCountsAnewFromEachAnswer) {
    SetLives(3);
    LifeViewer2::Create(panel, LifeViewer2::Type::NORMAL);
    StepSeconds(11);
    EXPECT_THAT(Texts(), ElementsAre("4", "/5"));
    // The server has seen a life spent meanwhile, and its recovery period begins again.
    SetLives(2);
    StepFrames();
    EXPECT_THAT(Texts(), ElementsAre("2", "/5"));
    StepSeconds(11);
    EXPECT_THAT(Texts(), ElementsAre("3", "/5"));
}

}  // namespace

}  // namespace luminar
