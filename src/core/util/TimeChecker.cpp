/*
 * Keeps a start time and a duration, and compares their sum with the real-time clock whenever it
 * is asked.
 */
#include "core/util/TimeChecker.h"

#include <algorithm>

#include "platform/Clock.h"

namespace luminar {

TimeChecker TimeChecker::CreateChecker(float checkTime) {
    TimeChecker checker;
    checker.Set(checkTime);
    return checker;
}

void TimeChecker::Set(float duration) {
    createTime = Clock::RealTime();
    checkTime = duration;
    checkFlg = duration == 0;
}

void TimeChecker::SetZero() {
    Set(0);
    // `Set(0)` has just marked the deadline as reported, so the mark must be taken back
    // afterwards.
    checkFlg = false;
}

bool TimeChecker::isTimeOver(bool oneTimeCheck) {
    // The exact moment of the deadline is not yet over. A plain query also sets the flag, so a
    // one-time query after it gets false.
    if ((oneTimeCheck && checkFlg) || Clock::RealTime() <= createTime + checkTime) return false;
    checkFlg = true;
    return true;
}

float TimeChecker::GetLeftTime() const {
    return static_cast<float>(std::max(createTime + checkTime - Clock::RealTime(), 0.0));
}

}  // namespace luminar
