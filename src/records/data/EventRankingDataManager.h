#pragma once

#include <vector>

namespace luminar {

class MyJsonObject;

/// The ranking of the groups of one contest.
class EventRankingDataManager final {
public:
    static constexpr int NO_EVENT_ID = -1;

    struct Data {
        int constId = 0;
        int rank = 0;
        int score = 0;
        int subScore = 0;  ///< the group's players
    };

    int sort = 0;
    int term = 0;
    int event_id = NO_EVENT_ID;

    static EventRankingDataManager& instance();

    /// Takes an answer's "event_ranking" block, every team as sent.
    void OnWriteServerData(const MyJsonObject& block);
    /// A copy, as any answer may replace the list.
    std::vector<Data> GetList() const { return rankingList; }
    void Clear();

private:
    std::vector<Data> rankingList;
};

}  // namespace luminar
