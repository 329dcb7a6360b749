/*
 * Shows a user's online statistics as a scrolling sheet, one title row per section followed by its
 * lines. Init has to come first, since it adds the panel whose alpha SetAlpha and Fade change.
 */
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
    // A panel around the list fades all of it, and draws the scroll bar over the rows.
    node().Add<Panel>(scrollPanelDepth + 1);
    BaseScrollOnlyViewer::Init(scrollPanelDepth);
    scrollbar->SetX(SCROLL_BAR_X);
}

void GameUserRecordScrollViewer::SetGridSize() {
    grid->cellSize = {width, RecordRow::PITCH};
}

void GameUserRecordScrollViewer::SetData(const std::string& userId) {
    // The rows hold fixed texts, so another user's figures need new rows; without clearing, they
    // would pile up below the old ones.
    ClearRows();
    for (const RecordSection& section : MakeOnlineSheet(userId)) {
        AddRow<GameUserRecordScrollTitleContainer>(section.gameMode);
        for (const auto& [title, value] : section.lines) AddRow<GameUserRecordScrollContainer>(title, value);
    }
    // Laid out once, after the last section, rather than for each row.
    LayOutRows();
}

void GameUserRecordScrollViewer::SetAlpha(float alpha) {
    node().Get<Panel>()->alpha = alpha;
}

void GameUserRecordScrollViewer::Fade(float alpha, float time) {
    // Works on the same alpha that SetAlpha writes, so a value set there is where the fade sets
    // out from.
    MyTween::Add(this, time).Tween(node().Get<Panel>()->alpha, alpha);
}

}  // namespace luminar
