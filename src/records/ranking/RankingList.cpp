/*
 * Sets up the two-tab list that the ranking pages build on, and passes a tapped tab's index to
 * `onClickTab`.
 */
#include "records/ranking/RankingList.h"

#include "platform/widgets/RowGrid.h"
#include "records/ranking/RankingRow.h"

namespace luminar {

void RankingList::InitList(int scrollPanelDepth, int listHeight, int widthOfTabs,
                           std::initializer_list<std::string_view> tabNames) {
    height = listHeight;
    tabWidth = widthOfTabs;
    Init(scrollPanelDepth);
    for (const std::string_view name : tabNames) AddTab(name, Bind(this, &RankingList::OnClickTab));
    SetActiveTab(0);
}

void RankingList::SetGridSize() {
    grid->cellSize = {width, RankingRow::PITCH};
}

void RankingList::OnClickTab(int index) {
    // The listener runs first, so during its call the earlier tab is still the active one.
    onClickTab(index);
    SetActiveTab(index);
}

}  // namespace luminar
