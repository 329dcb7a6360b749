/*
 * Sets up a window that asks whether to stop viewing the game record, with Yes on the left and No
 * on the right, equally far from the middle.
 */
#include "matchview/replay/GameHistoryLeaveConfirmDialog.h"

namespace luminar {

namespace {

constexpr int DIALOG_WIDTH = 620;
constexpr int DIALOG_HEIGHT = 380;
constexpr LabelParam LABEL_MSG_PARAM{.text = "棋譜の閲覧を終了します。\nよろしいでしょうか？",
                                     .pivot = Pivot::TOP,
                                     .pos = {0, 100, 0},
                                     .size = 32,
                                     .width = 520,
                                     .height = 70};
constexpr Vec3 BUTTON_YES_POS{-130, -80, 0};
constexpr Vec3 BUTTON_NO_POS{130, -80, 0};

}  // namespace

void GameHistoryLeaveConfirmDialog::Init() {
    InitWindow(DIALOG_WIDTH, DIALOG_HEIGHT, LABEL_MSG_PARAM);
    AddYesNoButtons(BUTTON_YES_POS, BUTTON_NO_POS);
    // This follows `AddYesNoButtons`, so that No has its cancel sound.
    buttonNo->SetSeType(SeType::CANCEL);
    SetDepth(0);
}

}  // namespace luminar
