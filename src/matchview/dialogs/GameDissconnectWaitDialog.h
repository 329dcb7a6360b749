#pragma once

#include "core/Constants.h"
#include "ui/dialogs/DialogOwner.h"

namespace luminar {

class LoadAnimeObject;

/// Is up while an online player has lost his connection. It only reports what is chosen: its owner changes the layout,
/// by `Hide`, `SetMode` and `Show`.
class GameDissconnectWaitDialog final : public DialogOwner<GameDissconnectWaitDialog> {
public:
    /// A meter that runs out; the offer to play on against the computer; waiting on; a spectator's way out.
    enum class Mode { NONE, BAR, CONFIRM, RECONNECT_WAIT, LEAVE };

    /// The texts handed on are the id of the user waited for.
    void Init(Callback<std::string> barFinish, Callback<bool /*reconnect*/, std::string> confirm,
              Action onRecconectCancel, Action onLeave);
    int SetDepth(int depth) override;
    void SetMode(Mode next);
    /// Reports a meter that ran out before it was known for whom.
    void SetTargetUserId(std::string userId);

    /// `boardWasHitEnabled` is only kept for the owner.
    Routine Show(bool boardWasHitEnabled);
    Routine Hide(float time = FADE_TIME) override;

    Mode mode() const { return layout; }
    const std::string& targetUserId() const { return awaitedUserId; }
    /// From `Show` until the end of `Hide`.
    bool viewFlg() const { return active(); }
    bool boardHitEnabled = false;

private:
    using DialogOwnerBase::Show;

    void OnMeterEmpty();
    void ReportEmptyMeter() const;
    void Confirm(bool reconnect) const { onConfirm(reconnect, awaitedUserId); }

    Ref<CommonNGUISprite> spMeterBg;
    Ref<CommonNGUISprite> spMeter;
    Ref<CommonNGUISprite> spMeterAdd;
    Ref<CommonNGUIButton> buttonReconnect;
    Ref<CommonNGUIButton> buttonNpc;
    Ref<CommonNGUIButton> buttonCancel;
    Ref<CommonNGUIButton> buttonLeave;
    Ref<LoadAnimeObject> objLoad;
    Callback<std::string> onBarFinish;
    Callback<bool, std::string> onConfirm;
    Mode layout = Mode::NONE;
    std::string awaitedUserId = Constants::NONE_SET_USER_ID;
    bool meterEmpty = false;
};

}  // namespace luminar
