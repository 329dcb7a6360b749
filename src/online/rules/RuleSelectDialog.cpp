/*
 * Routes the arrows and the reset button to the virtual SetRuleValue and SetRuleInit, so the
 * derived dialog decides what a choice does.
 */
#include "online/rules/RuleSelectDialog.h"

namespace luminar {

void RuleSelectDialog::InitSelect(Action onClose, Callback<HelpIndex> onClickHelp, Action onGameStart) {
    InitFrame(std::move(onClose), std::move(onClickHelp), std::move(onGameStart),
              Bind(this, &RuleSelectDialog::SetRuleValue));
    buttonInit->SetClickAction(Bind(this, &RuleSelectDialog::SetRuleInit));
    buttonInit->SetContinuClick(true);
}

}  // namespace luminar
