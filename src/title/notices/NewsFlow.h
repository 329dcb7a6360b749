#pragma once

#include "client/ConnectType.h"
#include "core/remote/NewsManager.h"
#include "title/TitleFlow.h"

namespace luminar {

/// Shows the news that has come, then reports it as read: that for everybody first, the player's own after it.
class NewsFlow final : public TitleFlow {
public:
    using TitleFlow::TitleFlow;

    void StartState(State state) override;

private:
    Routine DisplayNews();
    void CheckReadNews();
    /// A report that fails is not repeated: that news comes again.
    void ConnectRead(ConnectType type, std::string_view key, std::vector<int>& ids);

    /// Shown, and not yet reported.
    std::vector<int> allNewsId;
    std::vector<int> personNewsId;
};

}  // namespace luminar
