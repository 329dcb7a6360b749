#pragma once

#include "ui/dialogs/CommonNGUIDialog.h"

namespace luminar {

/// Asks before the player resigns an online game among friends.
class GameGiveUpConfirmDialog final : public View<GameGiveUpConfirmDialog, CommonNGUIDialog> {
public:
    void Init(Action onClickRetire, Action onClickCancel);
};

}  // namespace luminar
