#include "online/data/RuleSetDataManager.h"
#include "online/rules/RuleSelectLocalDialog.h"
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
    EXPECT_EQ(RuleSetDataManager::instance().GetRuleSetData().TimeLimitSeconds(), 30);

    Tap({190, -110});
    EXPECT_EQ(dialog.ruleSetData().TimeLimitSeconds(), Constants::NO_TIME_LIMIT);
    EXPECT_THAT(Texts(), testing::Contains("なし"));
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

    for (const Vec2& point : {Vec2(115, 0), Vec2(225, 0), Vec2(225, 0), Vec2(115, 0), Vec2(170, -90)}) Tap(point);
    EXPECT_THAT((std::array{ons, offs, presses}), testing::Each(1));
}

}  // namespace
}  // namespace luminar
