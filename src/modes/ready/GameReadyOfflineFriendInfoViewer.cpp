/*
 * Fills the inherited info panel with a fixed Japanese explanation.
 */
#include "modes/ready/GameReadyOfflineFriendInfoViewer.h"

namespace luminar {

void GameReadyOfflineFriendInfoViewer::Init() {
    InitPanel("１台の端末で遊ぶ２Ｐ対戦です。\n目の前にいる家族や友だちと\n端末をはさんで対戦します。");
}

}  // namespace luminar
