/*
 * Sets up a fixed message with a yes and a no button, whose actions are supplied from outside by
 * `ReviewFlow`.
 */
#include "title/review/TitleWorkSheetConfirmDialog.h"

namespace luminar {
namespace {

// With the pivot at the top, the text runs down from 110 to -65.
constexpr LabelParam LABEL_MSG_PARAM{.text = "★ちょこっとアンケート★\n\n「リバーシ　ルミナール」は\n楽しいですか？",
                                     .pivot = Pivot::TOP,
                                     .pos = {0, 110, 0},
                                     .width = 580,
                                     .height = 175};

}  // namespace

void TitleWorkSheetConfirmDialog::Init() {
    InitWindow(620, 420, LABEL_MSG_PARAM);
    AddYesNoButtons({-125, -110, 0}, {125, -110, 0});
    SetDepth(0);
}

}  // namespace luminar
