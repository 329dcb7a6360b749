#pragma once

#include "online/rules/RuleDialog.h"

namespace luminar {

/// Shows the rules of a room before the player joins it. `SetRuleData` gives it the room's.
class RuleConfirmDialog final : public View<RuleConfirmDialog, RuleDialog> {
public:
    void Init(Action onClose, Callback<HelpIndex> onClickHelp, Action onGameStart);
};

}  // namespace luminar
