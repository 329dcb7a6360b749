#pragma once

#include "ui/dialogs/ConfirmDialog.h"

namespace luminar {

/// Presents the maker's other game. Its yes is "play".
class LaunchTolMekConfirmDialog final : public View<LaunchTolMekConfirmDialog, ConfirmDialog> {
public:
    void Init();
};

}  // namespace luminar
