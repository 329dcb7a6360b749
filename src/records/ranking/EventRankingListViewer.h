#pragma once

#include "records/data/EventUserData.h"
#include "records/ranking/RankingList.h"

namespace luminar {

/// The teams of a contest, ranked by their total or by their average.
class EventRankingListViewer final : public View<EventRankingListViewer, RankingList> {
public:
    void Init(int scrollPanelDepth, int listHeight);
    /// The player's team in that term stands out. A contest that the server has not announced has no rows.
    void Reload(EventUserData::EVENT_DATE_TYPE term);
};

}  // namespace luminar
