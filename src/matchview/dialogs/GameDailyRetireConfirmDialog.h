#pragma once

#include "matchview/dialogs/RetryingDialog.h"

namespace luminar {

class ItemPurchaserManager;

/// Tells the player of a daily game that no piece is left to win, and lets him retry, play on or retire.
class GameDailyRetireConfirmDialog final : public View<GameDailyRetireConfirmDialog, RetryingDialog> {
public:
    void Init(Action setPlayCount, Action onRetry, Action onContinue, Action onRetire);
    int SetDepth(int depth) override;
    Routine Show(float time = FADE_TIME) override;

    /// The match's own note that the dialog is due at the player's next turn.
    bool viewFlg = false;

private:
    void Step() override;
    void OnTapRetry();

    Ref<CommonNGUIButton> buttonRetry;
    Ref<ItemPurchaserManager> itemPurchaserManager;
    bool retryGaryFlg = false;
};

}  // namespace luminar
