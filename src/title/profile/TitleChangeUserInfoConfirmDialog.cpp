/*
 * Lays out a fixed question with yes and no buttons 125 to either side of the middle; the owner
 * sets their actions afterwards, through SetClickActionYes and SetClickActionNo.
 */
#include "title/profile/TitleChangeUserInfoConfirmDialog.h"

namespace luminar {
namespace {

constexpr LabelParam LABEL_MSG_PARAM{
    .text = "アイコンや名前の変更は\nそれぞれ１日１回までです。\n\n変更してもよろしいですか？",
    .pos = {0, 50, 0},
    .width = 540,
    .height = 140};

}  // namespace

void TitleChangeUserInfoConfirmDialog::Init() {
    InitWindow(DEFAULT_WIDTH, DEFAULT_HEIGHT, LABEL_MSG_PARAM);
    AddYesNoButtons({-125, -100, 0}, {125, -100, 0});
    buttonNo->SetSeType(SeType::CANCEL);
    SetDepth(0);
}

}  // namespace luminar
