/*
 * Supplies the text and measurements of the help question; ConfirmDialog builds everything from
 * them.
 */
#include "ui/dialogs/HelpConfirmDialog.h"

namespace luminar {

namespace {

// The question's top is at 70 and it is 105 high, so it ends at -35, between the lines at 100 and
// -60, with the buttons below at -110.
constexpr ConfirmDialog::Layout LAYOUT{
    .width = 620,
    .height = 420,
    .question = {.text = "ブラウザを起動し、\nヘルプページへ遷移します。\nよろしいでしょうか？",
                 .pivot = Pivot::TOP,
                 .pos = {0, 70, 0},
                 .width = 580,
                 .height = 105},
    .buttonY = -110,
    .heading = ConfirmDialog::Heading{.title = {.name = "window_subtitle_heip", .pos = {0, 130, 0}},
                                      .linesWidth = 520,
                                      .topLineY = 100,
                                      .bottomLineY = -60,
                                      .ornamentPos = {70, 98}}};

}  // namespace

void HelpConfirmDialog::Init() {
    InitQuestion(LAYOUT);
}

}  // namespace luminar
