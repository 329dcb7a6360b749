/*
 * Turns the dialog's immediate Show and Hide into routines that last as long as the fade.
 */
#include "ui/dialogs/DialogOwner.h"

namespace luminar {

void DialogOwnerBase::InitWindow(int width, int height, const std::optional<LabelParam>& message) {
    dialog = CommonNGUIDialog::CreateObject(this);
    dialog->InitWindow(width, height, message);
    labelMsg = dialog->GetLabel(CommonNGUIDialog::DEFAULT_MSG_LABEL_KEY);
}

Routine DialogOwnerBase::Show(float time) {
    SetActive(true);
    dialog->Show(time);
    co_await Seconds(time + settleTime);
}

Routine DialogOwnerBase::Hide(float time) {
    dialog->Hide(time);
    co_await Seconds(time + settleTime);
    // A Show during the wait has set showFlg again, and the view must then stay active.
    if (!dialog->showFlg()) SetActive(false);
}

}  // namespace luminar
