/*
 * Lays out the question whether to view the chosen game; what YES and NO do is not set here but by
 * the screen that creates the dialog, through SetClickActionYes and SetClickActionNo.
 */
#include "records/history/HistoryConfirmDialog.h"

namespace luminar {
namespace {

constexpr ConfirmDialog::Layout LAYOUT{.width = 620,
                                       .height = 380,
                                       .question = {.text = "この棋譜を確認しますか？",
                                                    .pivot = Pivot::TOP,
                                                    .pos = {0, 90, 0},
                                                    .width = 580,
                                                    .height = 35},
                                       .buttonY = -90};

}  // namespace

void HistoryConfirmDialog::Init() {
    InitQuestion(LAYOUT);
}

}  // namespace luminar
