#pragma once

#include "core/Enums.h"
#include "ui/dialogs/CommonNGUIDialog.h"

namespace luminar {

/// Offers to resume or to discard an interrupted game, or says that it has lapsed.
class TitleBrakeConfirmDialog final : public View<TitleBrakeConfirmDialog, CommonNGUIDialog> {
public:
    /// A friend's room cannot be come back to.
    static bool CanOffer(GameMode gameMode);

    void Init(Action onClose);
    /// One of these two follows `Init`. A daily game lapses with its month.
    void Offer(GameMode gameMode, Action onResume, Action onDestroy);
    void TellLapsed(Action onConfirm);
};

}  // namespace luminar
