/*
 * Pins down the easing curves and the life of a tween on a node: delay, loops, finish callbacks,
 * replacement and clearing. Tweens are added to the fixture's panel and advance as the runtime is
 * stepped, so the expected values follow from the sum of the steps.
 */
#include "KitTest.h"

namespace luminar {

namespace {

using TweenTest = KitTest;

TEST(Easings, HaveTheirShapes) {
    const struct {
        Easing easing;
        float atQuarter, atThreeQuarters;
    } cases[]{
        {MyTween::EaseLiner, 0.25f, 0.75f},           {MyTween::EaseExpoIn, 0.00552f, 0.17678f},
        {MyTween::EaseExpoOut, 0.82322f, 0.99448f},   {MyTween::EaseExpoInOut, 0.01563f, 0.98438f},
        {MyTween::EaseBackIn, -0.06414f, 0.18259f},   {MyTween::EaseBackOut, 0.81741f, 1.06414f},
        {MyTween::EaseBounceOut, 0.47266f, 0.97266f}, {MyTween::EaseCircOut, 0.66144f, 0.96825f},
        {MyTween::EaseSineInOut, 0.14645f, 0.85355f}, {MyTween::EaseQuadOut, 0.4375f, 0.9375f},
        {MyTween::EaseCubicInOut, 0.0625f, 0.9375f},
    };
    for (const auto& [easing, atQuarter, atThreeQuarters] : cases) {
        // Going from 1 to 3 shows that start and distance both count: EaseBackIn at a quarter
        // gives 1 + 2 * -0.06414 = 0.87172, below its start.
        EXPECT_NEAR(easing(1, 3, 0.25f), 1 + 2 * atQuarter, 1e-4);
        EXPECT_NEAR(easing(1, 3, 0.75f), 1 + 2 * atThreeQuarters, 1e-4);
    }
}

TEST_F(TweenTest, WritesNothingDuringItsDelayAndCarriesTheOvershoot) {
    float value = 0;
    int starts = 0;
    MyTween::Add(panel, 1, 0.25f).Tween(value, 1).OnStart = Counting(starts);
    for (int i = 0; i < 3; ++i) runtime->Step(0.1);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(starts, 0);
    runtime->Step(0.1);
    // The third step ended the delay at 0.3 without writing; its surplus is kept, so the value is
    // 0.4 - 0.25 = 0.15.
    EXPECT_NEAR(value, 0.15f, 1e-5);
    EXPECT_EQ(starts, 1);
}

TEST_F(TweenTest, ZeroDurationArrivesAtOnce) {
    int finishes = 0;
    MyTween::Add(panel, 0).Move({4, 2, 0}, MyTween::EaseLiner).Then(Counting(finishes));
    StepFrames();
    EXPECT_EQ(panel->position(), Vec3(4, 2, 0));
    EXPECT_EQ(finishes, 1);
}

TEST_F(TweenTest, PingPongComesHomeAndLoopsNeverFinish) {
    int value = 10;
    int finishes = 0;
    MyTween::Add(panel, 0.2f, 0, MyTween::Loop::PING_PONG_ONCE).Tween(value, 20).Then(Counting(finishes));
    EXPECT_TRUE(StepUntil([&] { return value == 20; }, 1));
    StepSeconds(1);
    EXPECT_EQ(value, 10);
    EXPECT_EQ(finishes, 1);

    MyTween& loop = MyTween::Add(panel, 0.2f, 0, MyTween::Loop::LOOP).Tween(value, 20).Then(Counting(finishes));
    StepSeconds(1);
    EXPECT_EQ(finishes, 1);
    loop.Stop();
    // Stopping a loop fires its callback once; the second call adds nothing.
    loop.Stop();
    EXPECT_EQ(finishes, 2);
}

TEST_F(TweenTest, AddKeepsPendingCallbacksAndRestartDropsThem) {
    int kept = 0;
    int dropped = 0;
    MyTween::Add(panel, 1).Scale(2).Then(Counting(dropped));
    MyTween::Restart(panel, 1).Scale(3).Then(Counting(kept));
    // This takes over the running animation with its shorter duration, so the kept callback fires
    // after 0.1 seconds instead of 1.
    MyTween::Add(panel, 0.1f).Scale(4);
    StepSeconds(0.2);
    EXPECT_EQ(kept, 1);
    EXPECT_EQ(dropped, 0);
}

TEST_F(TweenTest, AWholeNumberHeadsForTheNearestWholeEndAndIsCutOnTheWay) {
    // Halves go to the even neighbour, 100.5 to 100 and 101.5 to 102. On the way the fraction is
    // dropped: a quarter of 102 is 25.5 and shows as 25.
    for (const auto& [end, arrival] : {std::pair{100.6, 101}, {100.5, 100}, {101.5, 102}}) {
        int width = 0;
        MyTween::Add(panel, 1).Tween(width, end);
        runtime->Step(0.25);
        EXPECT_EQ(width, arrival / 4) << end;
        StepSeconds(1);
        EXPECT_EQ(width, arrival) << end;
    }
}

TEST_F(TweenTest, ClearFiresNothingAndLeavesTheDelays) {
    int finishes = 0;
    MyTween& tween = MyTween::Add(panel, 1, 0.5f, MyTween::Loop::LOOP).Scale(2).Then(Counting(finishes));
    tween.loopDelay = 0.25f;
    tween.Clear();
    StepSeconds(2);
    EXPECT_EQ(finishes, 0);
    EXPECT_EQ(panel->scale(), Vec3(1));
    EXPECT_EQ(tween.delay, 0.5f);
    EXPECT_EQ(tween.loopDelay, 0.25f);
}

TEST_F(TweenTest, ATrackMayReplaceItsOwnAnimation) {
    float value = 0;
    // The first track replaces the tween it runs in, so the second track, the scale, must no
    // longer be written.
    MyTween::Add(panel, 0).Tween([&](float) { MyTween::Add(panel, 0.2f).Tween(value, 5); }).Scale(2);
    StepSeconds(0.5);
    EXPECT_EQ(value, 5);
    EXPECT_EQ(panel->scale(), Vec3(1));
}

}  // namespace

}  // namespace luminar
