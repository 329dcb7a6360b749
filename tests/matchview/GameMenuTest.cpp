/*
 * Fills the match menu with button, selector and switch rows, opens it and taps pictures by name.
 * The results are read from the rows' callbacks and from the number of pictures in view. Rows are
 * added under a key before the menu is shown, and the same key later finds them for greying,
 * hiding or setting.
 */
#include "matchview/menu/GameMenuDialog.h"
#include "matchview/menu/GameMenuOneButtonContainer.h"
#include "matchview/menu/GameMenuSelectListContainer.h"
#include "matchview/menu/GameMenuSwitchContainer.h"
#include "tests/ui/KitTest.h"

namespace luminar {
namespace {

using testing::Contains;
using testing::ElementsAre;

class GameMenuTest : public KitTest {
protected:
    // The half second lets the menu finish fading in before the test starts tapping.
    void Open() {
        menu.SetDepth(0);
        menu.Show();
        StepSeconds(0.5);
    }

    GameMenuDialog& menu = GameMenuDialog::CreateHidden(panel, 1, nullptr, GameMode::ARCADE, 3, 0);
};

TEST_F(GameMenuTest, AGreyRowStaysLockedButStillExplainsItself) {
    int clicks = 0;
    std::vector<HelpIndex> helps;
    menu.AddContainer("retry", GameMenuOneButtonContainer::Create(
                                   menu, "リトライ", "RETRY", TextIndex::EMPTY, Counting(clicks),
                                   [&](HelpIndex index) { helps.push_back(index); }, HelpIndex::MENU_RETRY));
    menu.GetContainer("retry")->SetGray(true);
    Open();
    EXPECT_THAT(Texts(), Contains("無制限"));
    // Both pictures belong to the same grey row: the button must stay silent while the help still
    // gives its index.
    TapPicture("button_text_execute_jp");
    TapPicture("help_button");
    EXPECT_EQ(clicks, 0);
    EXPECT_THAT(helps, ElementsAre(HelpIndex::MENU_RETRY));

    menu.GetContainer("retry")->SetGray(false);
    Open();
    TapPicture("button_text_execute_jp");
    EXPECT_EQ(clicks, 1);
}

TEST_F(GameMenuTest, ASelectorWrapsOrLosesItsArrow) {
    std::vector<int> chosen;
    // Both selectors start on the first of three entries. The straight one then has just its right
    // arrow and the round one has both, which makes three.
    for (const bool wraps : {false, true}) {
        menu.AddContainer(
            wraps ? "round" : "straight",
            GameMenuSelectListContainer::Create(
                menu, "", "", [&](int index) { chosen.push_back(index); }, GameMenuSelectListContainer::Type::STRING,
                std::vector<std::string>{"a", "b", "c"}, 0, wraps, nullptr, HelpIndex::NONE));
    }
    Open();
    EXPECT_EQ(CountVisible("common_arrow"), 3);
    // Arrow 0 is the straight row's, so 1 and 2 are the round row's left and right. Left from
    // entry 0 wraps to 2, and right from there wraps back to 0.
    TapPicture("common_arrow", 1);
    TapPicture("common_arrow", 2);
    EXPECT_THAT(std::exchange(chosen, {}), ElementsAre(2, 0));

    menu.SetActiveContainer("round", false, true);
    TapPicture("common_arrow");
    // With the round row gone, the first tap has moved the straight one to entry 1, where both
    // arrows show and number 1 is the right one. The next tap reaches entry 2 and the right arrow
    // goes, so the last tap reports nothing.
    for (int tap = 0; tap < 2; ++tap) TapPicture("common_arrow", 1);
    StepSeconds(0.5);
    EXPECT_THAT(chosen, ElementsAre(1, 2));
    EXPECT_EQ(CountVisible("common_arrow"), 1);
}

TEST_F(GameMenuTest, ASwitchReportsTapsButNotWhatItsOwnerSets) {
    std::vector<bool> states;
    menu.AddContainer("stamp",
                      GameMenuSwitchContainer::Create(
                          menu, "", "", [&](bool on) { states.push_back(on); }, true, nullptr, HelpIndex::NONE));
    Open();
    TapPicture("common_slide_button");
    // The first tap has switched it off. Setting it on by code is silent, so the next tap reports
    // false once more; had the call been ignored, that tap would report true.
    menu.GetContainer<GameMenuSwitchContainer>("stamp")->SetOnFlg(true);
    TapPicture("common_slide_button");
    TapPicture("common_slide_button");
    EXPECT_THAT(states, ElementsAre(false, false, true));
}

/// Neither the word under a switch's knob, nor the plate of an off switch, nor the arrow past a list's end.
TEST_F(GameMenuTest, WhileTheMenuFadesInItShowsNothingThatTheOpenMenuHides) {
    for (const bool on : {true, false}) {
        menu.AddContainer(on ? "on" : "off",
                          GameMenuSwitchContainer::Create(menu, "", "", nullptr, on, nullptr, HelpIndex::NONE));
    }
    menu.AddContainer("bgm", GameMenuSelectListContainer::Create(
                                 menu, "", "", nullptr, GameMenuSelectListContainer::Type::STRING,
                                 std::vector<std::string>{"off", "1"}, 0, false, nullptr, HelpIndex::NONE));
    menu.SetDepth(0);
    menu.Show();
    // Opened by hand instead of through Open, because the check has to fall inside the fade, at
    // 0.15 seconds.
    StepSeconds(0.15);
    // With one switch on and one off, each word is visible once and the plate of the on state
    // once. The selector stands on the first of two entries, so it has a single arrow.
    EXPECT_EQ(CountVisible("common_slide_button_text_on"), 1);
    EXPECT_EQ(CountVisible("common_slide_button_text_off"), 1);
    EXPECT_EQ(CountVisible("common_slide_button_base_on"), 1);
    EXPECT_EQ(CountVisible("common_arrow"), 1);
}

}  // namespace
}  // namespace luminar
