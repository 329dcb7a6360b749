#pragma once

#include "ui/dialogs/CommonNGUIDialog.h"

namespace luminar {

/// Thanks the player for his answer to the survey, and announces the lives that it earns.
class TitleWorkSheetResultDialog final : public View<TitleWorkSheetResultDialog, CommonNGUIDialog> {
public:
    void Init(Action onConfirm);
    void SelectMessageParam(bool enjoysGame);
};

}  // namespace luminar
