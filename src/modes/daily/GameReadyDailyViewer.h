#pragma once

#include "modes/ready/SoloReadyViewer.h"

namespace luminar {

class GameReadyDailyCalendarViewer;
class GameReadyDailyConfirmDialog;

/// The ready screen of the daily challenge: the month's calendar, and the way to the collection.
class GameReadyDailyViewer final : public View<GameReadyDailyViewer, SoloReadyViewer> {
public:
    void Init(int panelBaseDepth) override;
    int SetDepth(int depth) override;

private:
    void ShowBoard() override;
    void HideBoard() override;
    void SetBoardHitEnable(bool enabled) override;
    Routine Greet() override;
    void OnClickArrowConfirmDialog(ArrowType arrowType) override;
    bool IsBoardOutdated() const override;

    void SelectDay(int day);
    void OnClickDay(int day);

    Ref<CommonNGUIButtonBottom> buttonCollection;
    Ref<GameReadyDailyCalendarViewer> viewerCalendar;
    Ref<GameReadyDailyConfirmDialog> dialogConfirm;
};

}  // namespace luminar
