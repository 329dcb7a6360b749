#pragma once

#include "online/rules/RuleDialog.h"

namespace luminar {

/// A rule dialog in which the player chooses. What becomes of the choices is up to its two kinds.
class RuleSelectDialog : public RuleDialog {
protected:
    /// The time limit's choice that means none.
    static constexpr int NO_LIMIT_INDEX =
        std::ranges::find(Constants::RULE_TIME_LIMIT_VALUE, Constants::NO_TIME_LIMIT) -
        Constants::RULE_TIME_LIMIT_VALUE.begin();

    void InitSelect(Action onClose, Callback<HelpIndex> onClickHelp, Action onGameStart);
    /// What the reset button does, and what an arrow does.
    virtual void SetRuleInit() = 0;
    virtual void SetRuleValue(Rule rule, int value) = 0;
};

}  // namespace luminar
