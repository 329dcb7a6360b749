#pragma once

#include "ui/dialogs/CommonNGUIDialog.h"

namespace luminar {

/// A dialog that asks a question and has a yes and a no button. Derive through `View<T, ConfirmDialog>`.
class ConfirmDialog : public CommonNGUIDialog {
public:
    void SetClickActionYes(Action action) { buttonYes->SetClickAction(std::move(action)); }
    void SetClickActionNo(Action action) { buttonNo->SetClickAction(std::move(action)); }

    Ref<CommonNGUIButton> buttonYes;
    Ref<CommonNGUIButton> buttonNo;

protected:
    /// Under the keys "yes" and "no", both with the default sound.
    void AddYesNoButtons(Vec3 yesPos, Vec3 noPos);
};

}  // namespace luminar
