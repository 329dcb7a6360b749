/*
 * Shows one row for each recorded game and keeps changed locks in the rows themselves. A tap on a
 * lock comes to OnClickLockIcon, which checks the limit and turns it; GetFavoriteList later
 * compares each row with its entry. Load discards the rows, and with them any changes not yet
 * sent.
 */
#include "records/history/HistoryListViewer.h"

#include <algorithm>

#include "base/Text.h"
#include "core/Constants.h"
#include "platform/widgets/RowGrid.h"
#include "records/history/HistoryListContainer.h"

namespace luminar {
namespace {

// Less than the row's height of 140, so neighbouring rows overlap by 7.
constexpr int ROW_PITCH = 133;

}  // namespace

void HistoryListViewer::Init(int scrollPanelDepth, int listHeight) {
    height = listHeight;
    BaseScrollViewer::Init(scrollPanelDepth);
}

void HistoryListViewer::SetGridSize() {
    grid->cellSize = {width, ROW_PITCH};
}

void HistoryListViewer::Load() {
    ClearRows();
    for (const GameHistoryData::Data& entry : GameHistoryData::instance().GetList()) {
        // The rows take over onSelectHistory here, so it must be set before Load.
        AddRow<HistoryListContainer>(entry, onSelectHistory, Bind(this, &HistoryListViewer::OnClickLockIcon));
    }
    LayOutRows();
}

void HistoryListViewer::OnClickLockIcon(Ref<HistoryListContainer> row) {
    const auto isLocked = [](const Ref<HistoryListContainer>& other) { return other->favoriteFlag(); };
    const auto favoriteCounter = std::ranges::count_if(Rows<HistoryListContainer>(), isLocked);
    // Only locking is limited: with the maximum reached, a locked row can still be released.
    if (!row->favoriteFlag() && favoriteCounter >= Constants::FAVORITE_COUNTER_MAX) return onTooManyLocks();
    row->SetFavorite(!row->favoriteFlag());
}

std::string HistoryListViewer::GetFavoriteList() const {
    std::vector<std::string> changes;
    for (const Ref<HistoryListContainer>& row : Rows<HistoryListContainer>()) {
        // A lock turned twice is back at the server's value and is not sent.
        if (row->favoriteFlag() == row->entry().favorite) continue;
        changes.push_back(fmt::format("{}_{:d}", row->entry().id, row->favoriteFlag()));
    }
    return Join(changes, ",");
}

}  // namespace luminar
