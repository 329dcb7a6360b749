/*
 * Fills the plate with its help text; the lock limit in it is the same constant that
 * HistoryListViewer checks, so text and rule change together.
 */
#include "records/history/HistoryInfoViewer.h"

#include "base/Text.h"
#include "core/Constants.h"
#include "records/data/GameHistoryData.h"

namespace luminar {
namespace {

constexpr int LABEL_INFO_WIDTH = 500;

}  // namespace

void HistoryInfoViewer::Init() {
    InitPanel(Format("最新{0}件の棋譜が確認できます。\n錠前をタップすることで\n{1}件まで保持することができます。",
                     GameHistoryData::SAVE_HISTORY_MAX, Constants::FAVORITE_COUNTER_MAX));
    labelInfo->SetParam({.width = LABEL_INFO_WIDTH});
}

}  // namespace luminar
