/*
 * Keeps the menu's rows under string keys in a scrolling list, and passes fades and input locks on
 * to them. Rows are made by the owner and only registered here.
 */
#include "matchview/menu/GameMenuScrollViewer.h"

#include "ui/view/Parts.h"

namespace luminar {
namespace {

constexpr int DEFAULT_WIDTH = 600;
constexpr Vec2 CELL_SIZE{630, 85};
constexpr float SCROLL_BAR_X = 265;

}  // namespace

void GameMenuScrollViewer::Init(int scrollPanelDepth, int listHeight) {
    // The size is set before the base Init, so that it is in place when the list is built; the
    // scroll bar can be moved only afterwards.
    width = DEFAULT_WIDTH;
    height = listHeight;
    BaseScrollOnlyViewer::Init(scrollPanelDepth);
    scrollbar->SetX(SCROLL_BAR_X);
}

void GameMenuScrollViewer::SetGridSize() {
    grid->cellSize = CELL_SIZE;
}

void GameMenuScrollViewer::AddContainer(std::string_view key, GameMenuContainer& row, bool withRePos) {
    // A key that is already taken keeps its first row, and the new one is not registered.
    if (containers.Contains(key)) return;
    row.SetScrollView(scrollView);
    containers.Set(std::string(key), row);
    if (withRePos) ResetPosition();
}

void GameMenuScrollViewer::SetActiveContainer(std::string_view key, bool activeFlg, bool withRePos) {
    GameMenuContainer* row = GetContainer(key);
    // An unknown key is ignored, and the list is not laid out again.
    if (!row) return;
    row->SetActive(activeFlg);
    if (withRePos) ResetPosition();
}

void GameMenuScrollViewer::Show(float time) {
    scrollbar->Show();
    for (const auto& [key, row] : containers) {
        // Rows switched off by SetActiveContainer are passed over and not faded in.
        if (row && row->active()) row->Show(time);
    }
}

void GameMenuScrollViewer::Hide(float time) {
    scrollbar->Hide();
    ForEachPart([time](GameMenuContainer& row) { row.Hide(time); }, containers);
}

void GameMenuScrollViewer::SetHitEnable(bool enabled) {
    SetClickActionEnableOf(enabled, containers);
}

}  // namespace luminar
