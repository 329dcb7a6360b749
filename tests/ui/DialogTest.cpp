/*
 * Runs the common dialog and those built around it through showing, hiding, timers and taps,
 * mostly by interrupting one movement with another. Callbacks count into plain integers, so each
 * test can tell an end that came once from one that came twice or not at all. Some dialogs return
 * their Show and Hide as routines, which a bare component on the panel has to run. The dimmer, the
 * size limits and the help titles are checked by what can be seen or tapped.
 */
#include "KitTest.h"
#include "base/Numbers.h"
#include "core/MyJsonObject.h"
#include "core/remote/ServerSwitchData.h"
#include "ui/dialogs/AppEndDialog.h"
#include "ui/dialogs/ConnectDialog.h"
#include "ui/dialogs/HelpInfoDialog.h"
#include "ui/screen/FadeObject.h"

namespace luminar {

namespace {

using testing::ElementsAre;

class DialogTest : public KitTest {
protected:
    // Stands at depth 100, above the buttons that the tests put straight on the panel.
    CommonNGUIDialog& dialog = CommonNGUIDialog::CreateHidden(panel).AtDepth(100);
    int clicks = 0;
};

TEST_F(DialogTest, TakesClicksOnlyOnceItHasAppearedAndBlocksWhatIsBehind) {
    int behind = 0;
    CommonNGUIButton::Create(panel, TextIndex::BACK, SeType::NONE, Vec3(0, -400, 0), Counting(behind));
    dialog.AddButton("yes", TextIndex::YES, {0, 0, 0}, Counting(clicks));
    dialog.SetDepth(100);
    dialog.Show();
    // Falls in the moment of Show, before the dialog has appeared, and must not count. After 0.4 s
    // the same tap does.
    Tap({0, 0});
    EXPECT_EQ(clicks, 0);
    StepSeconds(0.4);
    // Aimed at the button behind, which lies outside the dialog's own button but is still covered.
    Tap({0, -400});
    Tap({0, 0});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(behind, 0);
}

TEST_F(DialogTest, ShowAndHideMayInterruptEachOther) {
    int showEnds = 0;
    int hideEnds = 0;
    dialog.onShowEnd = Counting(showEnds);
    dialog.onHideEnd = Counting(hideEnds);
    dialog.Show();
    dialog.Hide();
    StepSeconds(0.4);
    EXPECT_FALSE(dialog.active());
    // Although Hide follows at once, the interrupted show still reports its end, so one of each
    // makes two.
    EXPECT_EQ(showEnds + hideEnds, 2);

    // Set again so that the overtaken hide below would be counted if it reported; the count stays
    // at the 1 of the first round.
    dialog.onHideEnd = Counting(hideEnds);
    dialog.Show();
    dialog.Hide();
    dialog.Show();
    StepSeconds(0.4);
    EXPECT_TRUE(dialog.active());
    EXPECT_EQ(hideEnds, 1);
}

TEST_F(DialogTest, TheEndOfOneMessageMayShowTheNext) {
    dialog.Show();
    // Show is called from inside the end of the hide, so nothing in that hide may switch the
    // dialog off afterwards.
    dialog.onHideEnd = [&] {
        dialog.SetMessage("次");
        dialog.Show();
    };
    dialog.Hide();
    StepSeconds(1);
    EXPECT_THAT(Texts(), ElementsAre("次"));
}

TEST_F(DialogTest, TimerActsAsOneTapUnlessATapCameFirst) {
    dialog.Show();
    dialog.SetClickAction(Counting(clicks));
    dialog.SetUpdateHideTimer(1);
    StepSeconds(0.9);
    EXPECT_EQ(clicks, 0);
    StepSeconds(0.2);
    EXPECT_EQ(clicks, 1);

    // The tap swaps in a counting action. If the timer were still running after it, that action
    // would be called and the count would go to 2.
    dialog.SetClickAction([&] { dialog.SetClickAction(Counting(clicks)); });
    dialog.SetUpdateHideTimer(1);
    Tap({0, 0});
    StepSeconds(2);
    EXPECT_EQ(clicks, 1);
}

TEST_F(DialogTest, OwnerAppearsAfterItsWaitAndSurvivesAnOvertakenHide) {
    AppEndDialog& question = AppEndDialog::CreateHidden(panel, Counting(clicks), nullptr);
    Component& host = panel->Add<Component>();
    host.Run(question.Show(true, 0.3f));
    // The owner is still waiting out its 0.3 s, so the flag is not set yet.
    EXPECT_FALSE(question.viewFlg());
    StepSeconds(1);
    host.Run(question.Hide());
    // Started in the same frame as the hide, with a wait of 0.1 s. The hide must not take the
    // dialog away once this show has overtaken it.
    host.Run(question.Show(true, 0.1f));
    StepSeconds(1);
    EXPECT_TRUE(question.viewFlg());
    Tap({-130, -80});
    EXPECT_EQ(clicks, 1);
}

TEST_F(DialogTest, TheSpinnerLingersAfterItsHideUnlessShownAgainMeanwhile) {
    ConnectDialog& spinner = ConnectDialog::CreateHidden(panel);
    Component& host = panel->Add<Component>();
    host.Run(spinner.Show(0));
    spinner.StartHide(0.3f);
    // The hide was asked for after 0.3 s, yet the spinner is still there at 0.35 s and gone at
    // 0.45 s.
    StepSeconds(0.35);
    EXPECT_TRUE(spinner.active());
    StepSeconds(0.1);
    EXPECT_FALSE(spinner.active());

    host.Run(spinner.Show(0));
    spinner.StartHide(0.3f);
    StepSeconds(0.2);
    // Comes at 0.2 s, before the 0.3 s have run out, and so calls off the waiting hide.
    host.Run(spinner.Show(0));
    StepSeconds(1);
    EXPECT_TRUE(spinner.active());
}

TEST_F(DialogTest, TheSpinnerTurnsOnWholeThroughItsHideAndThenGoesAllAtOnce) {
    ConnectDialog& spinner = ConnectDialog::CreateHidden(panel);
    Component& host = panel->Add<Component>();
    // Gives 0 when no sprite can be seen, so a switched-off spinner reads the same as a faded one.
    const auto ringAlpha = [&] {
        const std::vector<Sprite*> rings = Visible<Sprite>(spinner.node());
        return rings.empty() ? 0 : rings.front()->FinalAlpha();
    };
    host.Run(spinner.Show(0));
    StepFrames();
    spinner.StartHide(0.3f);
    for (int step = 1; step <= 3; ++step) {
        StepSeconds(0.1);
        EXPECT_FLOAT_EQ(ringAlpha(), 1) << "after " << step * 0.1 << " s";
    }
    // Brings the time to 0.45 s. Full alpha at 0.3 s and none here means that the ring is switched
    // off without a fade.
    StepSeconds(0.15);
    EXPECT_EQ(ringAlpha(), 0);
}

TEST_F(DialogTest, ASmallWindowIsKeptAtItsLeastAndATranslucentOneKeepsItsPartsSolid) {
    CommonNGUIDialog& small = CommonNGUIDialog::CreateHidden(panel, true, 0.8f);
    small.AddLabel("text", {.text = "文"});
    // Smaller than the dialog allows: the message still gets 170 by 180, and the window base is
    // 230 wide instead of 100.
    small.SetSize(100, 100);
    small.SetMessage("小");
    small.Show();
    StepSeconds(0.4);
    const CommonNGUILabel& message = small.messageLabel();
    EXPECT_EQ(message.textLabel.width(), 170);
    EXPECT_EQ(message.textLabel.height(), 180);
    EXPECT_EQ(message.GetAlpha(), 1);
    EXPECT_EQ(CountVisible("window_base"), 1);
    for (const Sprite* sp : Visible<Sprite>(small.node())) {
        if (sp->pictureName() == "window_base") EXPECT_EQ(sp->width(), 230);
        if (sp->pictureName() == "window_info_field") EXPECT_EQ(sp->width(), 252);
        // The 0.8 sits in the colour of each sprite but the texture mask, and is not handed down
        // to the texts, whose alpha stays 1.
        if (sp->pictureName() != "window_texture_mask") EXPECT_FLOAT_EQ(sp->color.a, 0.8f) << sp->pictureName();
    }
    EXPECT_FLOAT_EQ(small.GetLabel("text")->GetAlpha(), 1);
}

TEST_F(DialogTest, DimmerBlocksUntilItCannotBeSeen) {
    CommonNGUIButton::Create(panel, TextIndex::BACK, SeType::NONE, Vec3(0), Counting(clicks));
    FadeObject& dimmer = FadeObject::Create(panel).AtDepth(50);
    dimmer.Fade(0.4f, 10);
    // The dimmer has only begun a fade of ten seconds, but it takes taps from the start.
    Tap({0, 0});
    StepSeconds(5);
    dimmer.Undim();
    // Undim has just begun and the dimmer can still be seen, so this tap is held back too.
    Tap({0, 0});
    // Now it takes taps without being seen. The Undim further down has nothing to fade and lets
    // the next tap through at once.
    dimmer.SetStateHitOnly(0);
    StepSeconds(1);
    Tap({0, 0});
    EXPECT_EQ(clicks, 0);
    dimmer.Undim();
    Tap({0, 0});
    EXPECT_EQ(clicks, 1);
}

TEST_F(DialogTest, EveryHelpTitleStandsClearOfItsFlourishes) {
    ServerSwitchData::instance().ReadResponce(MyJsonObject(R"({"CHAT":"1"})"));  // the longest stamp title
    HelpInfoDialog& help = HelpInfoDialog::CreateHidden(panel);
    help.Show();
    StepSeconds(0.4);
    for (int index = ToInt(HelpIndex::RULE_TIME_LIMIT); index <= ToInt(HelpIndex::MENU_GIVE_UP); ++index) {
        help.SetInfo(HelpIndex{index});
        StepSeconds(0.1);
        const Label& title = help.GetLabel("title")->textLabel;
        // The printed text may be narrower than its label, so the bounds come from its own width:
        // with a centre at 0 and 200 printed, the left flourish must end before -100 and the right
        // one begin after 100.
        const float halfWidth = title.PrintedSize().x / 2;
        EXPECT_LT(help.GetSprite("deco_left")->GetSprite().VisibleRect().max.x,
                  title.VisibleRect().Centre().x - halfWidth)
            << title.text;
        EXPECT_GT(help.GetSprite("deco_right")->GetSprite().VisibleRect().min.x,
                  title.VisibleRect().Centre().x + halfWidth)
            << title.text;
    }
}

}  // namespace

}  // namespace luminar
