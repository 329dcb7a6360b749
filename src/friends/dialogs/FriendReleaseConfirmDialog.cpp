/*
 * Gives the general confirm dialog the size, text and button height for ending a friendship.
 */
#include "friends/dialogs/FriendReleaseConfirmDialog.h"

namespace luminar {

namespace {

// The text hangs from its upper edge at 140 and its box ends at -70, above the buttons at -150.
constexpr ConfirmDialog::Layout LAYOUT{
    .width = 620,
    .height = 520,
    .question = {.text = "友達を解除しますか？\n友達を解除すると\n友達リストに表示されなくなります。\n"
                         "相手に通知されませんが\n相手の友達リストに\nあなたが表示されなくなります。",
                 .pivot = Pivot::TOP,
                 .pos = {0, 140, 0},
                 .width = 580,
                 .height = 210},
    .buttonY = -150};

}  // namespace

void FriendReleaseConfirmDialog::Init() {
    InitQuestion(LAYOUT);
}

}  // namespace luminar
