/*
 * Composes the plate's text, adding the line with the ranking points only when a value is given,
 * so that 0 points are still told.
 */
#include "friends/request/RequestInfoViewer.h"

#include "base/Text.h"

namespace luminar {

void RequestInfoViewer::Init(std::optional<int> rankingPoints) {
    std::string message = "今回の対戦相手に\n友達申請やブロックが出来ます。";
    if (rankingPoints) message += Format("\n獲得ランキング点：{0}点", *rankingPoints);
    InitPanel(message, false);
}

}  // namespace luminar
