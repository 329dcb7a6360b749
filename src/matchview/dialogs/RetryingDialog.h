#pragma once

#include "base/DateTime.h"
#include "core/Enums.h"
#include "engine/Grid.h"
#include "ui/dialogs/DialogOwner.h"

namespace luminar {

class ConnectJsonObject;
class LifeViewer;
class RequestForm;

/// A game that the player may throw away for a new one.
struct RetriedGame {
    GameMode gameMode = GameMode::ARCADE;
    /// The player's colour.
    GridState stone = GridState::BLACK;
    /// From 0.
    int aiLevel = 0;
    int turn = 0;
    int playCount = 0;
    /// The day of a daily game, as it was when the game began: the server's month may have turned since, and its day
    /// number would then charge the loss to a day of the new month.
    DateTime dailyDate;
};

/// A dialog that can start the game again. From the second move on that counts as a loss, which it reports first.
class RetryingDialog : public DialogOwnerBase {
public:
    /// To be set before every `Show`.
    RetriedGame game;

protected:
    /// `setPlayCount` has the match take the server's new count of games; `onRetry` follows it.
    void InitRetry(Action setPlayCount, Action onRetry);
    Routine OnClickRetry();
    virtual RequestForm LossForm() const;

    /// Empty where a retry costs no life.
    Ref<LifeViewer> viewerLife;

private:
    Routine SetConnectObject();

    Ref<ConnectJsonObject> connectObject;
    Action onClickRetry;
};

}  // namespace luminar
