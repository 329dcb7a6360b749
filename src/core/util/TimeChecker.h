#pragma once

namespace luminar {

/// A deadline in real time, for code that asks rather than waits.
class TimeChecker final {
public:
    static TimeChecker CreateChecker(float checkTime);

    /// Starts again. A duration of 0 counts as reported already.
    void Set(float duration);
    /// Starts again with a deadline of now, not yet reported.
    void SetZero();

    /// With `oneTimeCheck`, a deadline is reported only once.
    bool isTimeOver(bool oneTimeCheck = false);
    /// In seconds; never below 0.
    float GetLeftTime() const;

private:
    double createTime = 0;
    float checkTime = 0;
    bool checkFlg = true;
};

}  // namespace luminar
