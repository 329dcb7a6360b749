#pragma once

#include "online/data/RuleSetData.h"
#include "online/rules/RuleSelectDialog.h"

namespace luminar {

/// Chooses the rules of one game for two players on this device. It starts without a time limit, and saves nothing.
class RuleSelectLocalDialog final : public View<RuleSelectLocalDialog, RuleSelectDialog> {
public:
    void Init(Action onClose, Callback<HelpIndex> onClickHelp, Action onGameStart);

    const RuleSetData& ruleSetData() const { return chosen; }

private:
    void SetRuleInit() override;
    void SetRuleValue(Rule rule, int value) override { chosen.SetRuleValue(rule, value); }

    RuleSetData chosen;
};

}  // namespace luminar
