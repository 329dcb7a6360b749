#pragma once

#include <span>
#include <vector>

#include "ui/view/View.h"

namespace luminar {

class CommonNGUIButtonPeriod;

/// A row of periods to choose from, from right to left, of which one is lit.
class RankingPeriodTabs final : public View<RankingPeriodTabs> {
public:
    static constexpr float BUTTON_TOP_OFFSET_X = 175;

    /// The letterings of a period.
    struct Period {
        std::string_view active;
        std::string_view inactive;
    };

    /// The last period stands at the left of three places. `onClick` is told a period's index.
    void Init(std::span<const Period> periods, int lit, Callback<int> onClick);
    int SetDepth(int depth) override;
    /// Lights that period alone, and lets them all take taps again.
    void Light(int index);

private:
    std::vector<Ref<CommonNGUIButtonPeriod>> buttons;
};

}  // namespace luminar
