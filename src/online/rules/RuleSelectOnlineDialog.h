#pragma once

#include "online/rules/RuleSelectDialog.h"

namespace luminar {

/// Edits the player's saved rules for online games, which always have a time limit. Every change is saved at once.
class RuleSelectOnlineDialog final : public View<RuleSelectOnlineDialog, RuleSelectDialog> {
public:
    /// Without `onGameStart` there is no start button.
    void Init(Action onClose, Callback<HelpIndex> onClickHelp, Action onGameStart = {});

private:
    void SetRuleInit() override;
    void SetRuleValue(Rule rule, int value) override;
};

}  // namespace luminar
