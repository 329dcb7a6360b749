#pragma once

#include "ui/dialogs/DialogOwner.h"

namespace luminar {

/// Asks the player, once a calendar day, to play where the connection is good.
class LobbyConnectWarnningDialog final : public DialogOwner<LobbyConnectWarnningDialog> {
public:
    /// Whether it has yet to be shown today.
    static bool IsDue();

    void Init(Action onFinish);
    /// From now on it counts as seen, confirmed or not.
    Routine Show(float time = FADE_TIME) override;
};

}  // namespace luminar
