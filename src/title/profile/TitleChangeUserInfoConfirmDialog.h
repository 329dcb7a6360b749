#pragma once

#include "ui/dialogs/ConfirmDialog.h"

namespace luminar {

/// Asks before the day's one change of name, or of icon, is used up.
class TitleChangeUserInfoConfirmDialog final : public View<TitleChangeUserInfoConfirmDialog, ConfirmDialog> {
public:
    void Init();
};

}  // namespace luminar
