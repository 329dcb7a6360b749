#include "ui/dialogs/InquialyConfirmDialog.h"

namespace luminar {
namespace {

constexpr int DIALOG_WIDTH = 640;
constexpr int DIALOG_HEIGHT = 520;
constexpr LabelParam LABEL_MSG_PARAM{
    .text = "お問い合わせ用に\nメーラーを起動します。\nよろしいでしょうか？\n\n※記載内容は消さずに送信して下さい",
    .pivot = Pivot::TOP,
    .pos = {0, 110, 0},
    .width = 580,
    .height = 210};
constexpr SpriteParam SP_TITLE{.name = "window_subtitle_inquiry", .pos = {0, 175, 0}};
constexpr Vec3 BUTTON_YES_POS{-125, -160, 0};
constexpr Vec3 BUTTON_NO_POS{125, -160, 0};

}  // namespace

void InquialyConfirmDialog::Init() {
    InitWindow(DIALOG_WIDTH, DIALOG_HEIGHT, LABEL_MSG_PARAM);
    AddSprite("title", SP_TITLE);
    AddDecoLines(540, 145, -100);
    AddTitleDecos({90, 143});
    AddYesNoButtons(BUTTON_YES_POS, BUTTON_NO_POS);
    SetDepth(0);
}

}  // namespace luminar
