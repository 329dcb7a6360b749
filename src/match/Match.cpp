#include "match/Match.h"

#include "core/GlobalData.h"
#include "core/user/UserData.h"

namespace luminar {

GridState Match::MyColor() const {
    return ColorOf(UserData::OwnId());
}

bool Match::HasMonthChanged() const {
    const DateTime now = GlobalData::instance().serverTime;
    return gameMode == GameMode::DAILY && (now.Year() != dailyDate.Year() || now.Month() != dailyDate.Month());
}

void Match::SetInitOnlineData() {
    playTime = 0;
    counters = {.stampTurnCounter = counters.stampTurnCounter, .ruleTimeLimitValue = counters.ruleTimeLimitValue};
}

}  // namespace luminar
