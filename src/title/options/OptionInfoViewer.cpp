/*
 * Fills the panel with a fixed text that points the player to the question mark buttons.
 */
#include "title/options/OptionInfoViewer.h"

namespace luminar {

void OptionInfoViewer::Init() {
    InitPanel("設定の変更が行えます。\n設定の詳細は「？ボタン」を\n押すことで確認できます。", false);
}

}  // namespace luminar
