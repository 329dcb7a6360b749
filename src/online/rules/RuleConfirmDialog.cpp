/*
 * Builds the shared frame without a change callback, so its rows have no arrows, and greys the
 * reset button.
 */
#include "online/rules/RuleConfirmDialog.h"

namespace luminar {

void RuleConfirmDialog::Init(Action onClose, Callback<HelpIndex> onClickHelp, Action onGameStart) {
    InitFrame(std::move(onClose), std::move(onClickHelp), std::move(onGameStart));
    buttonInit->SetGray(true);
}

}  // namespace luminar
