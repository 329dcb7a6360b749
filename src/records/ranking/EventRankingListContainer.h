#pragma once

#include "records/data/EventRankingDataManager.h"
#include "records/ranking/RankingRow.h"

namespace luminar {

/// A team in a contest's ranking, with its name and the number of its players.
class EventRankingListContainer final : public View<EventRankingListContainer, RankingRow> {
public:
    /// `param` is the key of the contest's teams.
    void Init(int param, const EventRankingDataManager::Data& data, bool selectFlag);
};

}  // namespace luminar
