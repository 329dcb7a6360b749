#pragma once

#include "records/data/RankingDataManager.h"
#include "records/ranking/RankingList.h"

namespace luminar {

/// The ranking of all players or of friends. The player's own place follows the fetched ones if it is not among them.
class RankingListViewer final : public View<RankingListViewer, RankingList> {
public:
    void Init(int scrollPanelDepth, int listHeight);
    /// With `moreButtonFlg`, a ranking that has rows ends in the "more" button.
    void Reload(RankingDataManager::RankingType type, bool moreButtonFlg);

    /// It is told the id of the player who was tapped.
    Callback<std::string> OnDetailClick;
    Action onClickMore;
};

}  // namespace luminar
