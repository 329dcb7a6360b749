#pragma once

#include "ui/dialogs/ConfirmDialog.h"

namespace luminar {

/// Asks before a game from the history is replayed.
class HistoryConfirmDialog final : public View<HistoryConfirmDialog, ConfirmDialog> {
public:
    void Init();
};

}  // namespace luminar
