#pragma once

#include <map>
#include <vector>

#include "base/DateTime.h"
#include "ui/buttons/CommonNGUIButton.h"
#include "ui/widgets/CommonNGUINumberLabel.h"

namespace luminar {

class GameReadyDailyCalendarDayObject;
class ReadyBoard;

/// The server's month as a wall calendar, on which the days up to today are open.
class GameReadyDailyCalendarViewer final : public View<GameReadyDailyCalendarViewer> {
public:
    /// The action is given the day of the month.
    void Init(Callback<int> onClickAction);
    int SetDepth(int depth) override;
    void SetHitEnable(bool enabled);

    /// Shows the record as it is now, for the server's date.
    void SetYearMonth();
    /// Whether the server has moved on to another month since then.
    bool IsOutdated() const;

    /// The cell of a day of the month, or null.
    Ref<GameReadyDailyCalendarDayObject> GetDayObject(int day) const;
    /// Both go round the open days.
    int GetOpenNextDay(int day) const;
    int GetOpenPrevDay(int day) const;

    /// Whether some day had pieces not yet landed when the calendar was last filled; landing them leaves it so.
    bool flgNew() const { return newAtFilling; }
    /// Lands the new pieces, day by day, and saves that they have been seen.
    Routine StartAnimeNewPiece();

private:
    void CreateHeading();
    /// The wall, the board, the heading and the cells; then their numbers; then their glows.
    int SetDepthSp(int depth);
    int SetDepthNumLabel(int depth);
    int SetDepthSpAdd(int depth);
    void CreateDebugButton();
    void ShowDebugState();
    void OnClickDebug();

    Ref<ReadyBoard> board;
    Ref<CommonNGUISprite> spTopDateBg;
    std::vector<Ref<CommonNGUISprite>> spWeekBgs;
    std::vector<Ref<CommonNGUISprite>> spWeeks;
    Ref<CommonNGUISprite> spTopMonth;
    Ref<CommonNGUISprite> spFieldLight;
    Ref<CommonNGUINumberLabel> numlabelYear;
    Ref<CommonNGUINumberLabel> numlabelMonth;
    /// Row by row.
    std::vector<Ref<GameReadyDailyCalendarDayObject>> dates;
    /// The cells that hold a day of the month, by day.
    std::map<int, Ref<GameReadyDailyCalendarDayObject>> dicDateObj;
    /// Debug builds only: it opens every day.
    Ref<CommonNGUIButton> buttonDebug;
    DateTime setDateTime;
    bool newAtFilling = false;
};

}  // namespace luminar
