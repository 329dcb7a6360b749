/*
 * Drives the rule dialogs and two kinds of button row with simulated taps at fixed points, then
 * compares visible texts and callback counts with the rule data behind them. The local dialog
 * keeps its choice in its own data, the online one writes through to the RuleSetDataManager
 * singleton, and the confirm dialog only displays what it is given. Dialogs are created hidden,
 * shown, and given half a second to appear before the first tap.
 */
#include "online/data/RuleSetDataManager.h"
#include "online/rules/RuleConfirmDialog.h"
#include "online/rules/RuleSelectLocalDialog.h"
#include "online/rules/RuleSelectOnlineDialog.h"
#include "online/rules/SettingContainerOnOffButton.h"
#include "online/rules/SettingContainerOneButton.h"
#include "tests/ui/KitTest.h"

namespace luminar {
namespace {

using RuleDialogTest = KitTest;

TEST_F(RuleDialogTest, TheLocalDialogStartsWithoutALimitAndSavesNothing) {
    auto& dialog = RuleSelectLocalDialog::CreateHidden(panel, Action(), Callback<HelpIndex>(), Action([] {}));
    dialog.Show();
    StepSeconds(0.5);
    EXPECT_THAT(Texts(), testing::Contains("なし"));

    Tap({255, 10});
    EXPECT_EQ(dialog.ruleSetData().TimeLimitSeconds(), 10);
    // The shared rules still read 30 after the dialog has moved to 10, so its choice lives in data
    // of its own.
    EXPECT_EQ(RuleSetDataManager::instance().GetRuleSetData().TimeLimitSeconds(), 30);

    // This point restores the default, which is no limit here but 30 seconds in the online dialog.
    Tap({190, -110});
    EXPECT_EQ(dialog.ruleSetData().TimeLimitSeconds(), Constants::NO_TIME_LIMIT);
    EXPECT_THAT(Texts(), testing::Contains("なし"));
}

TEST_F(RuleDialogTest, TheOnlineDialogSavesEveryChangeAndOffersNoGameWithoutALimit) {
    RuleSetData& saved = RuleSetDataManager::instance().GetRuleSetData();
    const auto savedValue = [&] { return saved.GetRuleValue(Rule::LIMIT_TIME); };
    // Value 3 means no limit, which this dialog cannot offer: it shows 30 instead and leaves the
    // saved 3 alone until a tap.
    saved.SetRuleValue(Rule::LIMIT_TIME, 3);
    auto& dialog = RuleSelectOnlineDialog::CreateHidden(panel, Action(), Callback<HelpIndex>());
    dialog.Show();
    StepSeconds(0.5);
    EXPECT_THAT(Texts(), testing::Contains("30"));
    EXPECT_EQ(savedValue(), 3) << "only a choice of the player's changes his rules";
    EXPECT_EQ(CountVisible("button_text_start_jp"), 0);

    Tap({255, 10});
    EXPECT_THAT(Texts(), testing::Contains("10")) << "three choices, round and round";
    EXPECT_EQ(savedValue(), 0);
    // From value 0 a step back wraps to 2 and the next one reaches 1, which is 20 seconds.
    Tap({85, 10});
    Tap({85, 10});
    EXPECT_THAT(Texts(), testing::Contains("20"));
    EXPECT_EQ(savedValue(), 1);

    Tap({190, -110});
    EXPECT_THAT(Texts(), testing::Contains("30"));
    EXPECT_EQ(savedValue(), 2);

    dialog.Hide();
    StepSeconds(0.5);
    dialog.SetGameStartButtonActive(true);
    dialog.Show();
    StepSeconds(0.5);
    EXPECT_EQ(CountVisible("button_text_start_jp"), 1);
}

TEST_F(RuleDialogTest, TheConfirmDialogShowsARoomsRulesUnchangeably) {
    int starts = 0;
    auto& dialog = RuleConfirmDialog::CreateHidden(panel, Action(), Callback<HelpIndex>(), Counting(starts));
    dialog.Show();
    StepSeconds(0.5);
    // In "0:0,9:1" rule 0 has value 0, shown as 10, and the extra pair does not disturb it. Empty
    // text falls back to 30.
    for (const auto& [roomText, shown] : {std::pair("0:3", "なし"), std::pair("", "30"), std::pair("0:0,9:1", "10")}) {
        RuleSetData rules("");
        rules.SetRoomRuleData(roomText);
        dialog.SetRuleData(rules);
        for (const Vec2& point : {Vec2(85, 10), Vec2(255, 10), Vec2(190, -110)}) Tap(point);
        EXPECT_THAT(Texts(), testing::Contains(shown)) << roomText;
    }
    EXPECT_EQ(CountVisible("common_arrow"), 0);
    Tap({0, -110});
    EXPECT_EQ(starts, 1);
}

TEST_F(RuleDialogTest, ButtonRowsReportOnlyWhatChanges) {
    int ons = 0, offs = 0, presses = 0;
    CommonNGUIDialog& dialog = CommonNGUIDialog::CreateHidden(panel, false);
    SettingContainerOnOffButton::CreateOnOffButton(dialog, {0, "音", "SOUND"}, Counting(ons), Counting(offs));
    SettingContainerOneButton::CreateOneButton(dialog, {1, "送信", "SEND"}, TextIndex::SEND, Counting(presses))
        .SetY(-90);
    dialog.SetDepth(0);
    dialog.Show();
    StepSeconds(0.5);

    // The first tap picks the side already chosen and the third repeats the second, so the second
    // and fourth taps report, one to each callback. The last tap hits the single button.
    for (const Vec2& point : {Vec2(115, 0), Vec2(225, 0), Vec2(225, 0), Vec2(115, 0), Vec2(170, -90)}) Tap(point);
    EXPECT_THAT((std::array{ons, offs, presses}), testing::Each(1));
}

}  // namespace
}  // namespace luminar
