#pragma once

#include "ui/dialogs/DialogOwner.h"

namespace luminar {

/// Tells the player that the realtime connection is lost. It stays up until its one button hands over to the screen.
class PhotonErrorDisconnectDialog final : public DialogOwner<PhotonErrorDisconnectDialog> {
public:
    /// Leaves the dialog inactive.
    void Init(Action onConfirm, TextIndex buttonTextIndex);

    void SetHitClickEnable(bool enabled) { SetHitEnable(enabled); }
    Routine Show(std::string info);
    Routine Hide(float time = FADE_TIME) override;

    /// What the screen knew about the loss. It is not displayed.
    std::string addInfo;

private:
    void IgnoreTap();

    Ref<CommonNGUIButton> buttonConfirm;
};

}  // namespace luminar
