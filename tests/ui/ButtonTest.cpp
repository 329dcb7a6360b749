/*
 * Taps buttons, switches, arrows and pop-up lists at panel coordinates and checks what their
 * callbacks, sounds and visible sprites report. A plain button locks itself after a click until it
 * is enabled again or told to repeat, and several tests count on that. Waits are put between taps
 * only where a movement has to end first; where they are left out, the tap is meant to fall into
 * the movement.
 */
#include "KitTest.h"
#include "ui/buttons/CommonNGUIButton.h"
#include "ui/buttons/CommonNGUIButtonPeriod.h"
#include "ui/buttons/CommonNGUIButtonSwitch.h"
#include "ui/sound/SoundManager.h"
#include "ui/widgets/CommonNGUIArrowObject.h"
#include "ui/widgets/CommonNGUIPopUpList.h"

namespace luminar {

namespace {

using testing::ElementsAre;
using ButtonTest = KitTest;

TEST_F(ButtonTest, LocksAfterOneClickUnlessItRepeats) {
    int clicks = 0;
    auto& button = CommonNGUIButton::Create(panel, TextIndex::YES, SeType::CANCEL, Vec3(100, 0, 0), Counting(clicks));
    // The button is centred at x = 100, so this tap is 102 from its middle and misses, while the
    // next, 98 across and 38 up, still hits.
    Tap({202, 0});
    EXPECT_EQ(clicks, 0);
    Tap({198, 38});
    Tap({100, 0});
    EXPECT_EQ(clicks, 1);
    EXPECT_THAT(Sounds(), ElementsAre(testing::HasSubstr("se_cancel")));

    button.SetContinuClick(true);
    // The click above left the button locked, so it must be enabled as well as told to repeat. The
    // two taps below then bring the count from 1 to 3.
    button.SetClickActionEnable(true);
    Tap({100, 0});
    Tap({100, 0});
    EXPECT_EQ(clicks, 3);
}

TEST_F(ButtonTest, EveryLetteringAndEffectExists) {
    CommonNGUIButton& button = CommonNGUIButton::Create(panel);
    // The loops check nothing themselves: a missing picture or sound is caught by the fixture when
    // the test ends.
    for (int i = 0; i <= static_cast<int>(TextIndex::DECO_MORE); ++i) button.SetText(TextIndex{i});
    for (int i = 0; i <= static_cast<int>(SeType::BIRD); ++i) PlaySe(SeType{i});
    // The values from 0 to BIRD number 54, and three of them make no sound.
    EXPECT_EQ(Sounds().size(), 51u) << "NONE, KOIKOI and AGARI are silent";
}

TEST_F(ButtonTest, SwitchFlipsBeforeItsActionAndOnlyWithOne) {
    CommonNGUIButtonSwitch& toggle = CommonNGUIButtonSwitch::Create(panel);
    Tap({0, 0});
    EXPECT_FALSE(toggle.flgOn());

    std::vector<bool> seen;
    toggle.SetClickAction([&] { seen.push_back(toggle.flgOn()); });
    Tap({0, 0});
    Tap({0, 0});
    // The action already sees the new state: on after the first tap, off after the second.
    EXPECT_THAT(seen, ElementsAre(true, false));
}

TEST_F(ButtonTest, ASwitchShowsNeitherItsOnPlateWhileOffNorTheWordUnderItsKnobWhileItFades) {
    CommonNGUIButtonSwitch& toggle = CommonNGUIButtonSwitch::Create(panel);
    toggle.SetAlpha(1);
    EXPECT_EQ(CountVisible("common_slide_button_base_on"), 0);

    toggle.SetOn(true);
    // Starts unseen and is looked at halfway through the fade, when a half-transparent knob would
    // let the word beneath it shine through.
    toggle.SetAlpha(0);
    toggle.Fade(1, 1);
    StepSeconds(0.5);
    EXPECT_EQ(CountVisible("common_slide_button_text_off"), 0);
    EXPECT_EQ(CountVisible("common_slide_button_text_on"), 1);

    StepSeconds(1);
    toggle.Fade(0, 1);
    StepSeconds(0.5);
    EXPECT_EQ(CountVisible("common_slide_button_text_off"), 0) << "nor while it fades out";
}

TEST_F(ButtonTest, ALitPeriodCannotBeUnlocked) {
    int clicks = 0;
    CommonNGUIButtonPeriod& period = CommonNGUIButtonPeriod::Create(panel, "", "");
    period.SetImageActive(true);
    period.SetClickAction(Counting(clicks));
    // Being given an action does not make a lit button clickable; it has to go dark and then be
    // enabled.
    Tap({0, 0});
    EXPECT_EQ(clicks, 0);
    period.SetImageActive(false);
    period.SetClickActionEnable(true);
    Tap({0, 0});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, ArrowShownWhileItHidesStays) {
    std::vector<ArrowType> taps;
    auto& arrow = CommonNGUIArrowObject::Create(panel, ArrowType::RIGHT, {50, 0, 0},
                                                [&](ArrowType type) { taps.push_back(type); });
    arrow.Hide();
    // Two frames put the hide under way, so that Show has to overtake it.
    StepFrames(2);
    arrow.Show();
    Tap({55, 0});
    StepSeconds(1);
    // The first tap locked the arrow, so this one adds nothing to the list.
    Tap({55, 0});
    EXPECT_THAT(taps, ElementsAre(ArrowType::RIGHT));
}

TEST_F(ButtonTest, PopUpListReopenedWhileItFoldsStillOffersItsChoices) {
    std::vector<int> reports;
    CommonNGUIPopUpList::Create(
        panel, std::vector{TextIndex::ON, TextIndex::OFF, TextIndex::HELP},
        [&](int index) { reports.push_back(index); }, 1);
    // The first tap opens the list, the second makes it report index 1 and fold, and the third
    // follows without a wait and opens it again on the way.
    for (int i = 0; i < 3; ++i) Tap({0, 20});
    StepSeconds(1);
    Tap({0, -228});
    EXPECT_THAT(reports, ElementsAre(1, 2));
}

TEST_F(ButtonTest, PopUpListOfTextsIsTappedWhereEachTextHangs) {
    std::vector<int> reports;
    CommonNGUIPopUpList::Create(
        panel, std::vector<std::string>{"一", "二", "三"}, [&](int index) { reports.push_back(index); }, 0);
    EXPECT_THAT(Texts(), ElementsAre("一"));
    // The third text hangs from y = -118 down to -150, so a tap near its foot is its own.
    for (const float y : {-145.f, -85.f}) {
        // This tap opens the list; once it has unfolded, the second tap picks an entry. -145 falls
        // on the third text and reports 2, -85 on the second and reports 1.
        Tap({0, 0});
        StepSeconds(1);
        Tap({0, y});
        StepSeconds(1);
    }
    EXPECT_THAT(reports, ElementsAre(2, 1));
    EXPECT_THAT(Texts(), ElementsAre("二"));
}

}  // namespace

}  // namespace luminar
