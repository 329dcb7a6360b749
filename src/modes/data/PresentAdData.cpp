/*
 * Keeps the server's latest word on movies and measures the wait for the next one from the result
 * date it gave.
 */
#include "modes/data/PresentAdData.h"

#include "core/GlobalData.h"
#include "core/MyJsonObject.h"
#include "platform/Clock.h"
#include "platform/Singleton.h"

namespace luminar {

PresentAdData& PresentAdData::instanse() {
    return Lazy<PresentAdData>();
}

void PresentAdData::ReadResponce(const MyJsonObject& adData) {
    flgEnable = adData.GetFieldInt("enable") == 1;
    datetimeResult = adData.GetFieldDate("result_date").value_or(DateTime{});
}

bool PresentAdData::CanTimeSpan() const {
    constexpr int CLOCK_SLACK_SECONDS = 2;
    const int interval = GlobalData::instance().serverConstantsData.adMovieViewRate;
    // With an interval of 60 seconds, a result at 12:00:00 lets the next movie through from
    // 12:00:58.
    return Clock::Now().AddSeconds(CLOCK_SLACK_SECONDS) >= datetimeResult.AddSeconds(interval);
}

}  // namespace luminar
