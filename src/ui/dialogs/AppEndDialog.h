#pragma once

#include "ui/dialogs/SystemQuestion.h"

namespace luminar {

/// Asks before the game quits.
class AppEndDialog final : public View<AppEndDialog, SystemQuestion> {
public:
    void Init(Action onClickYes, Action onClickNo);
};

}  // namespace luminar
