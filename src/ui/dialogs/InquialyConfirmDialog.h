#pragma once

#include "ui/dialogs/ConfirmDialog.h"

namespace luminar {

/// Asks before the mail program opens with a letter to support.
class InquialyConfirmDialog final : public View<InquialyConfirmDialog, ConfirmDialog> {
public:
    void Init();
};

}  // namespace luminar
