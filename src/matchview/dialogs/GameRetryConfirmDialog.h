#pragma once

#include "matchview/dialogs/RetryingDialog.h"

namespace luminar {

/// Asks before the menu's retry.
class GameRetryConfirmDialog final : public View<GameRetryConfirmDialog, RetryingDialog> {
public:
    /// With `lifeFlg` it warns that a life is at stake.
    void Init(Action setPlayCount, Action onRetry, Action onCancel, bool lifeFlg);

private:
    RequestForm LossForm() const override;
};

}  // namespace luminar
