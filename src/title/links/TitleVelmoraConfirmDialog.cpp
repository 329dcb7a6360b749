/*
 * Lays out the question shown before the browser opens, with a picture for its heading and a plain
 * yes and no below the text.
 */
#include "title/links/TitleVelmoraConfirmDialog.h"

namespace luminar {
namespace {

constexpr LabelParam LABEL_MSG_PARAM{.text = "ブラウザを起動し、\nべるもらのページへ遷移します。\nよろしいでしょうか？",
                                     .pivot = Pivot::TOP,
                                     .pos = {0, 70, 0},
                                     .width = 580,
                                     .height = 105};
constexpr SpriteParam SP_TITLE{.name = "window_subtitle_velmora_apps", .pos = {0, 130, 0}};

}  // namespace

void TitleVelmoraConfirmDialog::Init() {
    // The message goes in as the window's own label, since the heading is the sprite added next.
    InitWindow(620, 420, LABEL_MSG_PARAM);
    AddSprite("title", SP_TITLE);
    AddDecoLines(520, 100, -60);
    AddTitleDecos({110, 98});
    AddYesNoButtons({-125, -110, 0}, {125, -110, 0});
    SetDepth(0);
}

}  // namespace luminar
