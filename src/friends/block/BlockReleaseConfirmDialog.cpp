#include "friends/block/BlockReleaseConfirmDialog.h"

namespace luminar {

namespace {

constexpr int DIALOG_WIDTH = 620;
constexpr int DIALOG_HEIGHT = 420;
constexpr LabelParam LABEL_MSG_PARAM{.text =
                                         "ブロックを解除しますか？\nブロックを解除すると\n"
                                         "対戦相手としてマッチング\nできるようになります。",
                                     .pivot = Pivot::TOP,
                                     .pos = {0, 110, 0},
                                     .width = 580,
                                     .height = 210};
constexpr Vec3 BUTTON_YES_POS{-125, -100, 0};
constexpr Vec3 BUTTON_NO_POS{125, -100, 0};

}  // namespace

void BlockReleaseConfirmDialog::Init() {
    InitWindow(DIALOG_WIDTH, DIALOG_HEIGHT, LABEL_MSG_PARAM);
    AddYesNoButtons(BUTTON_YES_POS, BUTTON_NO_POS);
    SetDepth(0);
}

}  // namespace luminar
