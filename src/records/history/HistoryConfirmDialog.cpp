#include "records/history/HistoryConfirmDialog.h"

namespace luminar {
namespace {

constexpr int DIALOG_WIDTH = 620;
constexpr int DIALOG_HEIGHT = 380;
constexpr LabelParam LABEL_MSG_PARAM{
    .text = "この棋譜を確認しますか？", .pivot = Pivot::TOP, .pos = {0, 90, 0}, .width = 580, .height = 35};
constexpr Vec3 BUTTON_YES_POS{-125, -90, 0};
constexpr Vec3 BUTTON_NO_POS{125, -90, 0};

}  // namespace

void HistoryConfirmDialog::Init() {
    InitWindow(DIALOG_WIDTH, DIALOG_HEIGHT, LABEL_MSG_PARAM);
    AddYesNoButtons(BUTTON_YES_POS, BUTTON_NO_POS);
    SetDepth(0);
}

}  // namespace luminar
