#pragma once

#include "ui/dialogs/CommonNGUIDialog.h"

namespace luminar {

/// Says what an icon may show, and offers to choose a new one or to go back to the default.
class UserIconSetConfirmDialog final : public View<UserIconSetConfirmDialog, CommonNGUIDialog> {
public:
    void Init(Action onConfirm, Action onClose, Action onInit);
};

}  // namespace luminar
