#include "ui/dialogs/ConfirmDialog.h"

namespace luminar {

void ConfirmDialog::AddYesNoButtons(Vec3 yesPos, Vec3 noPos) {
    buttonYes = AddButton("yes", TextIndex::YES, yesPos);
    buttonNo = AddButton("no", TextIndex::NO, noPos);
}

}  // namespace luminar
