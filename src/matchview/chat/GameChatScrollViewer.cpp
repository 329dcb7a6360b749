/*
 * Keeps a scrolling list of chat rows with the newest first, and drops the oldest once the list is
 * full.
 */
#include "matchview/chat/GameChatScrollViewer.h"

#include "base/Numbers.h"
#include "matchview/chat/GameChatContainer.h"

namespace luminar {
namespace {

constexpr float SCROLL_BAR_X = 287;

}  // namespace

void GameChatScrollViewer::Init(int scrollPanelDepth, int listHeight) {
    width = GameChatContainer::CONTAINER_WIDTH;
    height = listHeight;
    BaseScrollOnlyViewer::Init(scrollPanelDepth);
    scrollbar->SetX(SCROLL_BAR_X);
}

void GameChatScrollViewer::SetGridSize() {
    grid->cellSize = {GameChatContainer::CONTAINER_WIDTH, GameChatContainer::CONTAINER_HEIGHT};
}

void GameChatScrollViewer::AddChatMessage(const PhotonChatManager::MessageInfo& messageInfo) {
    // Taken before the new row is added, so it holds the earlier rows alone.
    const auto older = Rows();
    AddRow<GameChatContainer>(messageInfo);
    // Rows are stacked in the order of their arrival, so the older ones arrive once more.
    for (BaseScrollContainer& row : older) {
        row.node().SetParent(&node());
        row.SetScrollView(scrollView);
    }
    // With 30 older rows the new one makes 31, so the last, which is the oldest, goes.
    if (Count(older) == VIEW_MESSAGE_MAX) older.back()->node().Destroy();

    SetDepth(baseDepth);
    // Only the first line of an empty log also resets the scroll.
    older.empty() ? ResetPositionWithScroll() : ResetPosition();
}

int GameChatScrollViewer::ViewNum() const {
    return Count(Rows());
}

}  // namespace luminar
