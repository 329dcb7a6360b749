/*
 * Shows the player's saved rules and writes each change straight back to them. The choice without
 * a limit is taken out of the time row once the saved value is shown.
 */
#include "online/rules/RuleSelectOnlineDialog.h"

#include "online/data/RuleSetDataManager.h"
#include "online/rules/SettingContainerArrow.h"

namespace luminar {

void RuleSelectOnlineDialog::Init(Action onClose, Callback<HelpIndex> onClickHelp, Action onGameStart) {
    InitSelect(std::move(onClose), std::move(onClickHelp), std::move(onGameStart));
    SetRuleData(RuleSetDataManager::instance().GetRuleSetData());

    SettingContainerArrow& timeLimit = containers.At(Rule::LIMIT_TIME);
    // A fresh rule set supplies the default, which replaces a saved choice of no limit.
    const int defaultIndex = RuleSetData().GetRuleValue(Rule::LIMIT_TIME);
    timeLimit.RemoveIndex(NO_LIMIT_INDEX,
                          timeLimit.indexList() == NO_LIMIT_INDEX ? defaultIndex : timeLimit.indexList());
}

void RuleSelectOnlineDialog::SetRuleInit() {
    RuleSetDataManager& saved = RuleSetDataManager::instance();
    saved.SetRuleInit();
    saved.Save();
    // Saving does not touch the rows, so they are filled again.
    SetRuleData(saved.GetRuleSetData());
}

void RuleSelectOnlineDialog::SetRuleValue(Rule rule, int value) {
    RuleSetDataManager& saved = RuleSetDataManager::instance();
    // The arrow's row already shows the new value, so only the data is updated.
    saved.GetRuleSetData().SetRuleValue(rule, value);
    saved.Save();
}

}  // namespace luminar
