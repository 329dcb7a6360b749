#pragma once

#include "ui/dialogs/ConfirmDialog.h"

namespace luminar {

/// The survey's one question.
class TitleWorkSheetConfirmDialog final : public View<TitleWorkSheetConfirmDialog, ConfirmDialog> {
public:
    void Init();
};

}  // namespace luminar
