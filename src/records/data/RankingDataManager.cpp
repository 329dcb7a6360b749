/*
 * Keeps fetched rankings per period, with user names filled in from the profiles in GlobalData. A
 * block goes first into rankingData, and the getters see it only after CommitServerData has copied
 * it under its type.
 */
#include "records/data/RankingDataManager.h"

#include "core/GlobalData.h"
#include "core/MyJsonObject.h"
#include "core/user/UserData.h"
#include "platform/Singleton.h"

namespace luminar {

namespace {

RankingDataManager::RankingData::Data MakeRow(const std::string& userId, int rank, int score) {
    // The name is looked up when the row is made, so the profiles must be in GlobalData before the
    // ranking block is read.
    const auto profile = GlobalData::instance().GetUserInfo(userId);
    return {userId, profile ? profile->GetUserName(GameMode::ALL) : "", rank, score};
}

}  // namespace

RankingDataManager& RankingDataManager::instance() {
    return Lazy<RankingDataManager>();
}

void RankingDataManager::OnWriteServerData(const MyJsonObject& block) {
    // Assigning a fresh value also empties the list, so rows of the previous block do not mix with
    // the new ones.
    rankingData = {block.GetFieldInt("self_rank", NO_DATA_RANK), block.GetFieldInt("self_score")};
    for (const MyJsonObject& row : block.GetFieldList("list")) {
        rankingData.list.push_back(
            MakeRow(row.GetFieldString("user_id"), row.GetFieldInt("rank"), row.GetFieldInt("score")));
    }
}

std::optional<RankingDataManager::RankingData> RankingDataManager::GetData(RankingType type) const {
    if (!rankingList.contains(type)) return std::nullopt;
    return rankingList.at(type);
}

std::optional<RankingDataManager::RankingData::Data> RankingDataManager::GetSelfData(RankingType type) const {
    const auto ranking = GetData(type);
    if (!ranking || ranking->selfRank == NO_DATA_RANK) return std::nullopt;
    return MakeRow(UserData::OwnId(), ranking->selfRank, ranking->selfScore);
}

}  // namespace luminar
