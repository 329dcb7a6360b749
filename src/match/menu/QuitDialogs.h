#pragma once

#include "match/MatchPart.h"

namespace luminar {

class DialogOwnerBase;
class Entrance;
class GameBreakConfirmDialog;
class GameDailyRetireConfirmDialog;
class GameRetireConfirmDialog;
class GameRetryConfirmDialog;
class ItemPurchaserManager;
class MatchDialogs;
class RetryingDialog;

/// The ways out of a game on this device before its end: putting it aside, starting it again, and giving it up.
class QuitDialogs final : public MatchPart {
public:
    QuitDialogs(MatchHost& host, MatchDialogs& dialogs, Entrance& entrance)
        : MatchPart(host), dialogs(dialogs), entrance(entrance) {}

    /// `backToMenu` follows the dialog that tells of too few lives.
    void CreateViews(Action backToMenu);

    void ShowBreakDialog();
    void ShowRetryDialog();
    void ShowRetireDialog();
    /// For a daily game that has no piece left to win.
    void ShowDailyRetireDialog();

private:
    template <class T>
    Action Closing(const Ref<T>& dialog);
    void AskForRetry(RetryingDialog& dialog);

    void OnBreak();
    void OnRetry();
    void OnDailyRetry();
    Routine HideRetryDialogWithRetry();
    Routine HideDailyRetireConfirmDialogWithRetry();
    /// A daily game cannot be played again once its month is over: the dialog goes at once, and a message says why.
    void RefuseRetry(DialogOwnerBase& dialog, int width, int height);
    void OnRetire();
    void Retire();

    MatchDialogs& dialogs;
    Entrance& entrance;
    Ref<GameBreakConfirmDialog> dialogBreakConfirm;
    Ref<GameRetryConfirmDialog> dialogRetryConfirm;
    Ref<GameRetireConfirmDialog> dialogRetireConfirm;
    Ref<GameDailyRetireConfirmDialog> dialogDailyRetireConfirm;
    Ref<ItemPurchaserManager> itemPurchaserManager;
};

}  // namespace luminar
