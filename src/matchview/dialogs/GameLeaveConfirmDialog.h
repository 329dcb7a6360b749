#pragma once

#include "core/Enums.h"
#include "ui/dialogs/DialogOwner.h"

namespace luminar {

class LifeViewer;

/// Asks before the player leaves a room. It only asks: its owner decides what leaving does, and hides it.
class GameLeaveConfirmDialog final : public DialogOwner<GameLeaveConfirmDialog> {
public:
    void Init(Action onLeave = {}, Action onCancel = {});
    void SetOnClickLeave(Action action) { onClickLeave = std::move(action); }
    void SetOnClickCancel(Action action) { buttonCancel->SetClickAction(std::move(action)); }
    /// When leaving costs a life it warns of that, in the words for `gameMode`, and shows the life go.
    void SetViewLife(bool costsLife, GameMode gameMode);

private:
    Routine OnClickLeave();

    Ref<CommonNGUIButton> buttonLeave;
    Ref<CommonNGUIButton> buttonCancel;
    Ref<CommonNGUILabel> labelWarningMsg;
    Ref<LifeViewer> viewerLife;
    Action onClickLeave;
    bool viewLife = false;
    // The player's colour is not kept here: the question and its warning are the same for either colour.
};

}  // namespace luminar
