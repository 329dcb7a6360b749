/*
 * Gives the general confirm dialog the size, text and button height for lifting a block;
 * `InitQuestion` builds the rest from them.
 */
#include "friends/block/BlockReleaseConfirmDialog.h"

namespace luminar {

namespace {

// With the pivot at the top, `pos` marks the upper edge of the text: its box runs from 110 down to
// -100.
constexpr ConfirmDialog::Layout LAYOUT{.width = 620,
                                       .height = 420,
                                       .question = {.text = "ブロックを解除しますか？\nブロックを解除すると\n"
                                                            "対戦相手としてマッチング\nできるようになります。",
                                                    .pivot = Pivot::TOP,
                                                    .pos = {0, 110, 0},
                                                    .width = 580,
                                                    .height = 210},
                                       .buttonY = -100};

}  // namespace

void BlockReleaseConfirmDialog::Init() {
    InitQuestion(LAYOUT);
}

}  // namespace luminar
