#pragma once

#include "ui/dialogs/DialogOwner.h"

namespace luminar {

/// Asks before the player gives up a game on this device.
class GameRetireConfirmDialog final : public DialogOwner<GameRetireConfirmDialog> {
public:
    /// With `lifeFlg` it warns that a life is at stake.
    void Init(Action onClickRetire, Action onClickCancel, bool lifeFlg);
};

}  // namespace luminar
