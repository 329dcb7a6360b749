#include "ui/dialogs/HelpConfirmDialog.h"

namespace luminar {

namespace {

constexpr int DIALOG_WIDTH = 620;
constexpr int DIALOG_HEIGHT = 420;
constexpr LabelParam LABEL_MSG_PARAM{.text = "ブラウザを起動し、\nヘルプページへ遷移します。\nよろしいでしょうか？",
                                     .pivot = Pivot::TOP,
                                     .pos = {0, 70, 0},
                                     .width = 580,
                                     .height = 105};
constexpr SpriteParam SP_TITLE{.name = "window_subtitle_heip", .pos = {0, 130, 0}};
constexpr Vec3 BUTTON_YES_POS{-125, -110, 0};
constexpr Vec3 BUTTON_NO_POS{125, -110, 0};

}  // namespace

void HelpConfirmDialog::Init() {
    InitWindow(DIALOG_WIDTH, DIALOG_HEIGHT, LABEL_MSG_PARAM);
    AddSprite("title", SP_TITLE);
    AddDecoLines(520, 100, -60);
    AddTitleDecos({70, 98});
    AddYesNoButtons(BUTTON_YES_POS, BUTTON_NO_POS);
    SetDepth(0);
}

}  // namespace luminar
