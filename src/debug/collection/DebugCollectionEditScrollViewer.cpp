/*
 * Fills the list with one row per daily picture of the master and turns the rows into edits on
 * request. The rows are made once in Init; their counts come later, when the dialog refreshes the
 * list.
 */
#include "debug/collection/DebugCollectionEditScrollViewer.h"

#include "debug/collection/DebugCollectionEditScrollContainer.h"

namespace luminar {

namespace {

constexpr int DEFAULT_WIDTH = 540;
constexpr int DEFAULT_HEIGHT = 480;
constexpr Vec2 CELL_SIZE{730, 74};
constexpr float SCROLL_BAR_X = 265;

}  // namespace

void DebugCollectionEditScrollViewer::Init(int scrollPanelDepth) {
    width = DEFAULT_WIDTH;
    height = DEFAULT_HEIGHT;
    BaseScrollOnlyViewer::Init(scrollPanelDepth);
    scrollbar->SetX(SCROLL_BAR_X);
    for (const auto& [id, row] : CollectionDataMaster::instance().GetDataList()) {
        if (row.collectionType == CollectionType::DAILY) AddRow<DebugCollectionEditScrollContainer>(row);
    }
    LayOutRows();
}

void DebugCollectionEditScrollViewer::SetGridSize() {
    grid->cellSize = CELL_SIZE;
}

void DebugCollectionEditScrollViewer::Fade(float alpha, float time) {
    MyTween::Add(this, time).Tween(panelScroll->alpha, alpha);
    // Any target above 0 shows the bar, even a fade down to 0.5; only a fade to 0 hides it.
    if (alpha > 0) {
        scrollbar->Show(time);
    } else {
        scrollbar->Hide(time);
    }
}

auto DebugCollectionEditScrollViewer::GetEditCollectionDataList() const -> std::vector<EditCollectionData> {
    std::vector<EditCollectionData> edits;
    for (const auto& row : Rows<DebugCollectionEditScrollContainer>()) {
        // A count typed and then typed back is no edit. Going from 0 to 5 sets newFlag, from 5 to
        // 0 deleteFlag, from 5 to 8 neither.
        if (row->newPartNo == row->beforPartNo) continue;
        edits.push_back(
            {row->collectionId, row->beforPartNo == 0, row->newPartNo == 0, row->beforPartNo, row->newPartNo});
    }
    return edits;
}

}  // namespace luminar
