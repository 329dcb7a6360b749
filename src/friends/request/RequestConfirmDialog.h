#pragma once

#include "ui/dialogs/CommonNGUIDialog.h"

namespace luminar {

/// Asks before a friend request goes to an opponent.
class RequestConfirmDialog final : public View<RequestConfirmDialog, CommonNGUIDialog> {
public:
    void Init(Action onYes, Action onCancel);
};

}  // namespace luminar
