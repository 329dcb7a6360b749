/*
 * Supplies the text and measurements of the question asked before the mail program opens;
 * ConfirmDialog builds the window.
 */
#include "ui/dialogs/InquialyConfirmDialog.h"

namespace luminar {
namespace {

// The box starts at 110 and is 210 high, so it ends at -100, level with the lower line; a longer
// text needs that line and the buttons moved down too.
constexpr ConfirmDialog::Layout LAYOUT{
    .width = 640,
    .height = 520,
    .question = {.text = "お問い合わせ用に\nメーラーを起動します。\nよろしいでしょうか？\n\n"
                         "※記載内容は消さずに送信して下さい",
                 .pivot = Pivot::TOP,
                 .pos = {0, 110, 0},
                 .width = 580,
                 .height = 210},
    .buttonY = -160,
    .heading = ConfirmDialog::Heading{.title = {.name = "window_subtitle_inquiry", .pos = {0, 175, 0}},
                                      .linesWidth = 540,
                                      .topLineY = 145,
                                      .bottomLineY = -100,
                                      .ornamentPos = {90, 143}}};

}  // namespace

void InquialyConfirmDialog::Init() {
    InitQuestion(LAYOUT);
}

}  // namespace luminar
