#pragma once

#include "title/TitleFlow.h"
#include "title/data/GiftManager.h"

namespace luminar {

/// Shows the gifts that have come, reports them, and hands out what they grant once the server has taken the report.
class GiftFlow final : public TitleFlow {
public:
    using TitleFlow::TitleFlow;

    void StartState(State state) override;

private:
    void CheckGift();
    Routine DisplayGift();
    Routine ConnectReadGift();
    Routine UploadGrants(std::vector<int> collectionIds);
    bool GrantsMission() const;
    void Reload();

    /// Those not yet reported. A copy, because any answer may replace the manager's.
    std::vector<GiftManager::GiftData> giftList;
};

}  // namespace luminar
