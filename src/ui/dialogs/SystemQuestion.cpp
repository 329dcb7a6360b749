/*
 * Builds a question window with two buttons and tracks whether it is in view. `Show` raises
 * `viewing` after its wait and just before the fade, and `Hide` settles it once the fade is over.
 */
#include "ui/dialogs/SystemQuestion.h"

namespace luminar {

namespace {

constexpr int DIALOG_WIDTH = 600;
constexpr int DIALOG_HEIGHT = 400;
constexpr Vec3 BUTTON_YES_POS{-130, -80, 0};
constexpr Vec3 BUTTON_NO_POS{130, -80, 0};

}  // namespace

void SystemQuestion::InitQuestion(const LabelParam& question, Action onClickYes, Action onClickNo) {
    InitWindow(DIALOG_WIDTH, DIALOG_HEIGHT, question);
    buttonYes = AddButton("break", TextIndex::YES, SeType::SELECT_2, BUTTON_YES_POS, std::move(onClickYes));
    buttonNo = AddButton("cancel", TextIndex::NO, SeType::CANCEL, BUTTON_NO_POS, std::move(onClickNo));
    SetDepth(DEPTH);
}

Routine SystemQuestion::Show(bool boardHit, float waitTime) {
    boardHitWasEnabled = boardHit;
    if (waitTime > 0) co_await Seconds(waitTime);
    viewing = true;
    co_await DialogOwnerBase::Show();
}

Routine SystemQuestion::Hide(float time) {
    co_await DialogOwnerBase::Hide(time);
    // Read back from the dialog, so `viewFlg` stays true if the dialog still counts as shown.
    viewing = dialog->showFlg();
}

}  // namespace luminar
