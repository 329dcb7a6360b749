#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace luminar {

class MyJsonObject;

/// The player rankings that have been fetched, by period. It hands out copies, as any answer may replace them.
class RankingDataManager final {
public:
    enum class RankingType { ALL = 1, THIS_MONTH = 11, LAST_MONTH = 12 };

    static constexpr int NO_DATA_RANK = -1;

    struct RankingData {
        struct Data {
            std::string userId;
            /// Empty when no profile came with the ranking.
            std::string userName;
            int rank = 0;
            int score = 0;
        };

        int selfRank = NO_DATA_RANK;
        int selfScore = 0;
        std::vector<Data> list;
    };

    static RankingDataManager& instance();

    /// A "ranking" block does not say its period, so it waits until whoever asked files it with `CommitServerData`.
    void OnWriteServerData(const MyJsonObject& block);
    void CommitServerData(RankingType type) { rankingList[type] = rankingData; }
    void Clear() { *this = {}; }

    std::optional<RankingData> GetData(RankingType type) const;
    std::vector<RankingData::Data> GetList(RankingType type) const {
        return GetData(type).value_or(RankingData()).list;
    }
    /// The player's own row; nothing when he has no rank.
    std::optional<RankingData::Data> GetSelfData(RankingType type) const;

private:
    std::map<RankingType, RankingData> rankingList;
    RankingData rankingData;
};

}  // namespace luminar
