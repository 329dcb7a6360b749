#pragma once

#include "ui/dialogs/ConfirmDialog.h"

namespace luminar {

/// Asks before a block is lifted.
class BlockReleaseConfirmDialog final : public View<BlockReleaseConfirmDialog, ConfirmDialog> {
public:
    void Init();
};

}  // namespace luminar
