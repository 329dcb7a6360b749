/*
 * Works out the Match answers that need user or calendar data, and resets a game's counts.
 */
#include "match/Match.h"

#include "core/user/UserData.h"
#include "modes/data/DailyDataManager.h"

namespace luminar {

GridState Match::MyColor() const {
    return ColorOf(UserData::OwnId());
}

bool Match::HasMonthChanged() const {
    return gameMode == GameMode::DAILY && DailyDataManager::instance().CheckNextMonth();
}

void Match::SetInitOnlineData() {
    playTime = 0;
    // Only the two named counters keep their values; the others return to 0.
    counters = {.stampTurnCounter = counters.stampTurnCounter, .ruleTimeLimitValue = counters.ruleTimeLimitValue};
}

}  // namespace luminar
