/*
 * Works on its own copy of the player's rules, which the arrows and the reset button change.
 */
#include "online/rules/RuleSelectLocalDialog.h"

#include "online/data/RuleSetDataManager.h"

namespace luminar {

void RuleSelectLocalDialog::Init(Action onClose, Callback<HelpIndex> onClickHelp, Action onGameStart) {
    InitSelect(std::move(onClose), std::move(onClickHelp), std::move(onGameStart));
    RuleSetDataManager::instance().GetRuleSetData().Copy(chosen);
    SetRuleInit();
}

void RuleSelectLocalDialog::SetRuleInit() {
    // The copy is changed first and then shown, since rows do not follow it by themselves.
    SetRuleValue(Rule::LIMIT_TIME, NO_LIMIT_INDEX);
    SetRuleData(chosen);
}

}  // namespace luminar
