#pragma once

#include "ui/dialogs/DialogOwner.h"

namespace luminar {

/// Asks before a game is put aside for later.
class GameBreakConfirmDialog final : public DialogOwner<GameBreakConfirmDialog> {
public:
    void Init(Action onClickBreak, Action onClickCancel);
};

}  // namespace luminar
