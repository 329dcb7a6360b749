#pragma once

#include "ui/dialogs/DialogOwner.h"

namespace luminar {

/// A yes-or-no question of the game itself, above every other dialog of its panel. It only asks.
class SystemQuestion : public DialogOwnerBase {
public:
    static constexpr int DEPTH = 9999;

    /// Begins to appear after `waitTime`.
    Routine Show(bool boardHit, float waitTime);
    Routine Hide(float time = FADE_TIME) override;

    /// From the moment it begins to appear until it has gone.
    bool viewFlg() const { return viewing; }
    /// What the opener gave to `Show`, for it to read back.
    bool boardHitEnabled() const { return boardHitWasEnabled; }

    Ref<CommonNGUIButton> buttonYes;
    Ref<CommonNGUIButton> buttonNo;

protected:
    void InitQuestion(const LabelParam& question, Action onClickYes, Action onClickNo);

private:
    bool viewing = false;
    bool boardHitWasEnabled = false;
};

}  // namespace luminar
