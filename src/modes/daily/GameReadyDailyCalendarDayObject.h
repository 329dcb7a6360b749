#pragma once

#include <memory>

#include "modes/ready/ProgressSquare.h"

namespace luminar {

struct DailyData;

/// One cell of the calendar: empty, a day that has not come yet, or a day with its pieces.
class GameReadyDailyCalendarDayObject final : public View<GameReadyDailyCalendarDayObject, ProgressSquare> {
public:
    static constexpr int SIZE = 84;

    /// The action is given the day of the month.
    void Init(Callback<int> onClickAction);
    int SetDepthSpUI(int depth) override { return spLock->SetDepth(ProgressSquare::SetDepthSpUI(depth)); }
    /// Only an open day takes touches.
    void SetHitEnable(bool enabled) override { ProgressSquare::SetHitEnable(enabled && IsOpen()); }

    /// Null for a cell outside the month. New pieces are left out until `StartAnimeNewPiece`.
    void SetDay(std::shared_ptr<DailyData> data, bool locked);
    bool IsOpen() const { return dailyData && !flgLock; }
    bool HasNewPieces() const;

    /// Lands the new pieces, awards the medal for the last, and clears their marks in the record.
    Routine StartAnimeNewPiece();

private:
    Ref<CommonNGUISprite> spLock;
    std::shared_ptr<DailyData> dailyData;
    bool flgLock = false;
};

}  // namespace luminar
