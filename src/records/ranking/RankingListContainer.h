#pragma once

#include "records/data/RankingDataManager.h"
#include "records/ranking/RankingRow.h"

namespace luminar {

/// A ranked player. A tap reports his id.
class RankingListContainer final : public View<RankingListContainer, RankingRow> {
public:
    void Init(const RankingDataManager::RankingData::Data& data, Callback<std::string> onClick);
};

/// Three dots for the places between the fetched ones and the player's own.
class RankingListThreePointContainer final : public View<RankingListThreePointContainer, RankingRow> {
public:
    void Init();
};

/// The button that ends a short ranking and asks for the long one.
class RankingListMoreButtonContainer final : public View<RankingListMoreButtonContainer, RankingRow> {
public:
    void Init(Action onClickButton);
};

}  // namespace luminar
