/*
 * Turns the stored ranking of one period into rows, rebuilding them all on each Reload.
 */
#include "records/ranking/RankingListViewer.h"

#include <algorithm>

#include "base/Numbers.h"
#include "records/ranking/RankingListContainer.h"

namespace luminar {
namespace {

using Place = RankingDataManager::RankingData::Data;

constexpr int TAB_WIDTH = 315;

}  // namespace

void RankingListViewer::Init(int scrollPanelDepth, int listHeight) {
    InitList(scrollPanelDepth, listHeight, TAB_WIDTH, {"tab_text_all_jp", "tab_text_friend_jp"});
}

void RankingListViewer::Reload(RankingDataManager::RankingType type, bool moreButtonFlg) {
    std::vector<Place> places = RankingDataManager::instance().GetList(type);
    // Counted before the player's own place joins, so the tests below see fetched places only.
    const int fetched = Count(places);
    const std::optional<Place> self = RankingDataManager::instance().GetSelfData(type);
    const bool selfAdded = self && std::ranges::find(places, self->userId, &Place::userId) == places.end();
    if (selfAdded) places.push_back(*self);
    // Stable, so an appended own place comes after fetched ones of equal rank.
    std::ranges::stable_sort(places, {}, &Place::rank);

    ClearRows();
    for (const Place& place : places) {
        // With 5 fetched places, an own rank of 6 follows on directly, while 7 leaves a gap and
        // gets the dots.
        if (selfAdded && place.userId == self->userId && place.rank > fetched + 1)
            AddRow<RankingListThreePointContainer>();
        AddRow<RankingListContainer>(place, OnDetailClick);
    }
    if (moreButtonFlg && fetched > 0) AddRow<RankingListMoreButtonContainer>(onClickMore);
    LayOutRows();
}

}  // namespace luminar
