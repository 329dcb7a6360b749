#include "friends/dialogs/FriendReleaseConfirmDialog.h"

namespace luminar {

namespace {

constexpr int DIALOG_WIDTH = 620;
constexpr int DIALOG_HEIGHT = 520;
constexpr LabelParam LABEL_MSG_PARAM{.text =
                                         "友達を解除しますか？\n友達を解除すると\n友達リストに表示されなくなります。\n"
                                         "相手に通知されませんが\n相手の友達リストに\nあなたが表示されなくなります。",
                                     .pivot = Pivot::TOP,
                                     .pos = {0, 140, 0},
                                     .width = 580,
                                     .height = 210};
constexpr Vec3 BUTTON_YES_POS{-125, -150, 0};
constexpr Vec3 BUTTON_NO_POS{125, -150, 0};

}  // namespace

void FriendReleaseConfirmDialog::Init() {
    InitWindow(DIALOG_WIDTH, DIALOG_HEIGHT, LABEL_MSG_PARAM);
    AddYesNoButtons(BUTTON_YES_POS, BUTTON_NO_POS);
    SetDepth(0);
}

}  // namespace luminar
