#include "records/statistics/GameUserRecordScrollViewer.h"

#include "platform/widgets/Panel.h"
#include "platform/widgets/RowGrid.h"
#include "records/statistics/RecordRow.h"
#include "records/statistics/RecordSheet.h"
#include "ui/tween/MyTween.h"

namespace luminar {
namespace {

constexpr float SCROLL_BAR_X = 265;

}  // namespace

void GameUserRecordScrollViewer::Init(int scrollPanelDepth, int listHeight) {
    height = listHeight;
    BaseScrollOnlyViewer::Init(scrollPanelDepth);
    // In a panel of its own, so that it lies over the strips.
    scrollbar->SetX(SCROLL_BAR_X);
}

void GameUserRecordScrollViewer::SetGridSize() {
    grid->cellSize = {width, RecordRow::PITCH};
}

void GameUserRecordScrollViewer::SetData(const std::string& userId) {
    ClearRows();
    for (const RecordSection& section : MakeOnlineSheet(userId)) {
        AddRow<GameUserRecordScrollTitleContainer>(section.gameMode);
        for (const auto& [title, value] : section.lines) AddRow<GameUserRecordScrollContainer>(title, value);
    }
    LayOutRows();
}

void GameUserRecordScrollViewer::SetAlpha(float alpha) {
    node().Get<Panel>()->alpha = alpha;
}

void GameUserRecordScrollViewer::Fade(float alpha, float time) {
    MyTween::Add(this, time).Tween(node().Get<Panel>()->alpha, alpha);
}

}  // namespace luminar
