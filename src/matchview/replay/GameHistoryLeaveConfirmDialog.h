#pragma once

#include "ui/dialogs/ConfirmDialog.h"

namespace luminar {

/// Asks before the player stops looking through a recorded game.
class GameHistoryLeaveConfirmDialog final : public View<GameHistoryLeaveConfirmDialog, ConfirmDialog> {
public:
    void Init();
};

}  // namespace luminar
