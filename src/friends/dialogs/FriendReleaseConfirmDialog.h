#pragma once

#include "ui/dialogs/ConfirmDialog.h"

namespace luminar {

/// Asks before a friendship is ended.
class FriendReleaseConfirmDialog final : public View<FriendReleaseConfirmDialog, ConfirmDialog> {
public:
    void Init();
};

}  // namespace luminar
