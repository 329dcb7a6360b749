/*
 * Lays out the question that stands before the other game is launched: title, two texts with the
 * icon between them, and two buttons.
 */
#include "title/links/LaunchTolMekConfirmDialog.h"

namespace luminar {
namespace {

constexpr LabelParam LABEL_TITLE_PARAM{
    .text = "星屑リバーシ", .pos = {0, 250, 0}, .size = 40, .width = 540, .height = 45};
constexpr LabelParam LABEL_MSG1_PARAM{.text = "えっ！？\nこんなリバーシ見たことない！",
                                      .pivot = Pivot::TOP,
                                      .pos = {0, 190, 0},
                                      .width = 540,
                                      .height = 70};
// Three lines in a height of 105, so 35 for each, as in the two lines and 70 of the first message.
constexpr LabelParam LABEL_MSG2_PARAM{
    .text = "なんと盤面が四角じゃない！？\nバクダン、火ぜめ、あばれ牛…\nなんでもアリのとんでもリバーシ！",
    .pivot = Pivot::TOP,
    .pos = {0, -60, 0},
    .width = 540,
    .height = 105};
constexpr SpriteParam SP_ICON{.atlas = "Title", .name = "ic_launcher", .pos = {0, 40, 0}};

}  // namespace

void LaunchTolMekConfirmDialog::Init() {
    InitWindow(640, 680, LABEL_TITLE_PARAM);
    AddLabel("msg1", LABEL_MSG1_PARAM);
    AddSprite("icon", SP_ICON);
    AddLabel("msg2", LABEL_MSG2_PARAM);
    // The play button takes the part of yes and its refusal that of no, 130 to either side of the
    // middle.
    buttonYes = AddButton("play", TextIndex::PLAY, {-130, -240, 0});
    buttonNo = AddButton("none", TextIndex::NOT_PLAY, {130, -240, 0});
    SetDepth(0);
}

}  // namespace luminar
