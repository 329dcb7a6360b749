/*
 * Drives a scrolling list and a message ticker by simulated presses, drags and taps, and checks
 * which texts, tabs and callbacks result. The small row and list types only fill the shared base
 * classes with numbered rows, so the first visible text tells whether the list has scrolled.
 * Layout tests compare tabs and the life display with worked positions for frames of different
 * heights.
 */
#include "KitTest.h"
#include "ui/lists/BaseScrollViewer.h"
#include "ui/widgets/MessageScrollPanel.h"

namespace luminar {

namespace {

using testing::ElementsAre;

class Row final : public View<Row, BaseScrollContainer> {
public:
    void Init(int number) {
        BaseScrollContainer::Init();
        AddLabel({}, std::to_string(number));
    }
};

class List final : public View<List, BaseScrollViewer> {
public:
    void Fill(int first, int count) {
        ClearRows();
        for (int i = 0; i < count; ++i) AddRow<Row>(first + i);
        LayOutRows();
    }
};

class ListTest : public KitTest {
protected:
    // The pointer travels 400 upwards in two moves, and two seconds are left for the list to come
    // to rest before anything is read.
    void DragUp() {
        Press({0, -200});
        MoveTo({0, 0});
        MoveTo({0, 200});
        Release();
        StepSeconds(2);
    }

    List& list = List::Create(panel, 1);
};

TEST_F(ListTest, ScrollsUnlessLockedAndStartsAtTheTopWhenRefilled) {
    list.Fill(0, 20);
    StepFrames();
    list.SetHitEnabled(false);
    DragUp();
    EXPECT_EQ(Texts().front(), "0");
    list.SetHitEnabled(true);
    DragUp();
    EXPECT_NE(Texts().front(), "0");

    list.Fill(100, 2);
    EXPECT_THAT(Texts(), ElementsAre("100", "101"));
    EXPECT_NEAR(list.Rows().front()->node().WorldPosition().y, 210, list.panelScroll->clipSoftness.y);
}

TEST_F(ListTest, ScrollingByAButtonDoesNotClickIt) {
    list.Fill(0, 20);
    int clicks = 0;
    CommonNGUIButton::Create(list.Rows()[2], TextIndex::JOIN, SeType::NONE, Vec3(0), Counting(clicks)).AtDepth(500);
    Press({0, 0});
    MoveTo({0, 60});
    StepSeconds(1);
    Release();
    EXPECT_EQ(clicks, 0);
    // The row followed the pointer by 60, so the button from {0, 0} is now tapped at {0, 60}.
    Tap({0, 60});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ListTest, TabsAreFittedAndTheActiveOneIsOnTopAndDeaf) {
    std::vector<int> taps;
    list.SetTabWidth(315);
    for (int i = 0; i < 2; ++i) list.AddTab("", [&](int index) { taps.push_back(index); });
    list.SetActiveTab(1);
    EXPECT_EQ(list.tabs[0]->position(), Vec3(-130, 291, 0));
    EXPECT_EQ(list.tabs[1]->spBg->width(), 300);
    EXPECT_GT(list.tabs[1]->spBg->GetDepth(), list.tabs[0]->spBg->GetDepth());
    // The taps fall on either side of the seam at x = 0; just one is reported, because the active
    // tab 1 does not answer.
    Tap({10, 291});
    Tap({-10, 291});
    EXPECT_THAT(taps, ElementsAre(0));
}

TEST_F(ListTest, TabsNarrowOnlyWhenTheirRowWouldBeTooWideAndRiseWithATallList) {
    struct Case {
        int height, count, wanted, width;
        std::vector<float> xs;
        float y;
    };
    // The row spans 560 from x = -280 and neighbours overlap by 40. Five tabs of 200 would need 5
    // * 160 + 40 = 840, so each gets (560 - 40) / 5 + 40 = 144; three of 132 need 316 and keep
    // their width. The y is half the height plus 21.
    const Case cases[] = {
        {540, 1, 315, 315, {-123}, 291},
        {540, 3, 132, 132, {-214, -122, -30}, 291},
        {540, 5, 200, 144, {-208, -104, 0, 104, 208}, 291},
        {700, 2, 315, 300, {-130, 130}, 371},
    };
    for (const auto& [height, count, wanted, width, xs, y] : cases) {
        List& framed = List::CreateObject(panel);
        framed.height = height;
        framed.Init(1);
        framed.SetTabWidth(wanted);
        for (int i = 0; i < count; ++i) framed.AddTab("", {});
        for (int i = 0; i < count; ++i) {
            EXPECT_EQ(framed.tabs[i]->position(), Vec3(xs[i], y, 0)) << count << " tabs, tab " << i;
            EXPECT_EQ(framed.tabs[i]->spBg->width(), width) << count << " tabs";
        }
    }
}

TEST_F(ListTest, OneLifeDisplaySitsInTheFrameOfATallList) {
    List& tall = List::CreateObject(panel);
    tall.height = 700;
    tall.Init(1);
    tall.AddLifeViewer();
    tall.AddLifeViewer();
    const auto& parts = tall.panelFrame->node().children();
    EXPECT_EQ(std::ranges::count_if(parts, [](const Node* part) { return part->Get<LifeViewer2>(); }), 1);
    EXPECT_EQ(tall.viewerLife->position(), Vec3(0, -314, 0));
}

TEST_F(ListTest, TickerGoesRoundAndATapSkipsOnlyOne) {
    MessageScrollPanel& ticker = MessageScrollPanel::Create(panel, 5, 32, 520);
    ticker.AddMsg(std::vector<std::string>{"あいうえおかきくけこ", "二"});
    StepSeconds(2);
    Tap({0, 0});
    StepSeconds(1);
    EXPECT_THAT(Texts(), ElementsAre("二"));
    StepSeconds(1.5);
    EXPECT_THAT(Texts(), ElementsAre("あいうえおかきくけこ"));
}

}  // namespace

}  // namespace luminar
