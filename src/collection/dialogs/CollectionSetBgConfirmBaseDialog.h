#pragma once

#include "ui/dialogs/DialogOwner.h"

namespace luminar {

/// Asks whether a picture that is in view is to become the board's background. It only asks.
class CollectionSetBgConfirmBaseDialog : public DialogOwner<CollectionSetBgConfirmBaseDialog> {
public:
    static constexpr int DIALOG_DEFAULT_WIDTH = 600;
    static constexpr int DIALOG_DEFAULT_HEIGHT = 300;

    void Init();
    void SetOnOkAction(Action action) { buttonOk->SetClickAction(std::move(action)); }
    void SetOnCancelAction(Action action) { buttonCancel->SetClickAction(std::move(action)); }

protected:
    Ref<CommonNGUIButton> buttonOk;
    Ref<CommonNGUIButton> buttonCancel;
};

}  // namespace luminar
