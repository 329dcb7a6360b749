/*
 * Joins the calendar, the confirm dialog and the collection button into one screen. A tap on a day
 * goes through OnClickDay to SelectDay, which records the day in GlobalData and fills the dialog;
 * the dialog's arrows start from that recorded day. ShowBoard refills the calendar, and Greet then
 * relies on that filling to know whether pieces are waiting to land.
 */
#include "modes/daily/GameReadyDailyViewer.h"

#include "core/GlobalData.h"
#include "core/user/UserData.h"
#include "modes/daily/GameReadyDailyCalendarViewer.h"
#include "modes/daily/GameReadyDailyConfirmDialog.h"
#include "modes/data/DailyDataManager.h"
#include "ui/buttons/CommonNGUIButtonBottom.h"

namespace luminar {

namespace {

constexpr char INTRODUCTION[] =
    "盤面に落ちているジグソーパズルの\nピースを取って勝利しなければ\nならない新しいリバーシです。\n\n"
    "毎日配信される盤面のピースを集め、\nパズルを完成させると盤面として\n使用することもできますよ。";
constexpr char HINT_START[] = "日付を選択した後、STARTボタンでゲームを開始できます。";
constexpr float NEW_PIECE_DELAY = 0.5f;
constexpr Vec3 VIEWER_CALENDER_POS{0, 0, 0};

// Read afresh at each use, so the grey look and the click state of the button follow the same
// saved flag.
bool IsCollectionOpen() {
    return UserData::instance().GetParam(UserData::SaveType::OPEN_COLLECTION_FLG);
}

}  // namespace

void GameReadyDailyViewer::Init(int panelBaseDepth) {
    CreateFrame(panelBaseDepth, Header::CaptionType::DAILY, {HINT_START});
    buttonCollection =
        CreateBottomButton(TextIndex::BOTTOM_COLLECTION, SeType::SELECT_2, CommonNGUIButtonBottom::POS_RIGHT,
                           Bind(this, [this] { controllerGame.onCollection(); }));
    viewerCalendar = GameReadyDailyCalendarViewer::Create(this, Bind(this, &GameReadyDailyViewer::OnClickDay))
                         .At(VIEWER_CALENDER_POS);
    dialogConfirm = GameReadyDailyConfirmDialog::CreateHidden(panelDialog);
    SetOpponentDialog(*dialogConfirm);
}

int GameReadyDailyViewer::SetDepth(int depth) {
    return SetDepthFrame(ChainDepth(depth, viewerCalendar, buttonCollection));
}

void GameReadyDailyViewer::ShowBoard() {
    buttonCollection->SetGray(!IsCollectionOpen());
    buttonCollection->Fade(1, FADE_TIME);
    // Filled anew at every showing, so that a day that has come since the last one is open.
    viewerCalendar->SetYearMonth();
    viewerCalendar->SetActive(true);
}

void GameReadyDailyViewer::HideBoard() {
    buttonCollection->Fade(0, FADE_TIME);
    viewerCalendar->SetActive(false);
}

void GameReadyDailyViewer::SetBoardHitEnable(bool enabled) {
    // A grey button must not react either, so enabling the board leaves it off while the
    // collection is closed.
    buttonCollection->SetClickActionEnable(enabled && IsCollectionOpen());
    viewerCalendar->SetHitEnable(enabled);
}

Routine GameReadyDailyViewer::Greet() {
    if (TakeFirstView(UserRecord::DATA_TYPE::DAILY)) {
        co_await ShowIntroduction(INTRODUCTION);
        // The introduction takes the whole greeting: new pieces keep their marks and can land at a
        // later one.
        co_return;
    }
    if (!viewerCalendar->flgNew()) co_return;
    co_await Seconds(NEW_PIECE_DELAY);
    co_await viewerCalendar->StartAnimeNewPiece();
}

bool GameReadyDailyViewer::IsBoardOutdated() const {
    return viewerCalendar->IsOutdated();
}

void GameReadyDailyViewer::SelectDay(int day) {
    const std::shared_ptr<DailyData> dailyData = DailyDataManager::instance().GetDailyData(day);
    // Without a record, both the recorded day and the dialog stay as they were.
    if (!dailyData) return;
    GlobalData::instance().dailySelectDay = day;
    dialogConfirm->SetData(*dailyData);
}

void GameReadyDailyViewer::OnClickDay(int day) {
    // A month that has ended is not played: the tap turns the calendar to the new one.
    if (IsBoardOutdated()) return ShowBoard();
    // A day that is not in the current filling has no cell, and the dialog must not open on
    // whatever it held before.
    if (!viewerCalendar->GetDayObject(day)) return;
    SelectDay(day);
    OpenOpponentDialog();
}

void GameReadyDailyViewer::OnClickArrowConfirmDialog(ArrowType arrowType) {
    const int day = GlobalData::instance().dailySelectDay;
    // Both steps can return the same day: on the 1st, day 2 is locked and day 0 does not exist, so
    // either arrow gives 1. SelectDay still runs, and settles the colour again.
    SelectDay(arrowType == ArrowType::RIGHT ? viewerCalendar->GetOpenNextDay(day)
                                            : viewerCalendar->GetOpenPrevDay(day));
}

}  // namespace luminar
