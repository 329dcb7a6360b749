/*
 * Fills one calendar cell from a shared day record. SetDay stores the record and the lock first,
 * because IsOpen, which decides touches, clicks and the check for new pieces, is derived from
 * those two. StartAnimeNewPiece later lands the pieces that SetDay held back.
 */
#include "modes/daily/GameReadyDailyCalendarDayObject.h"

#include "base/Numbers.h"
#include "modes/data/DailyData.h"

namespace luminar {

namespace {

constexpr ProgressSquare::Style STYLE{.size = GameReadyDailyCalendarDayObject::SIZE,
                                      .numberPos = {-14, 15, 0},
                                      .medalPos = {26, 18, 0},
                                      .glowPos = {0, 0, 0},
                                      .markOff = "game_bar_piece_off",
                                      .markOn = "game_bar_piece",
                                      .markScale = 0.5f,
                                      .markY = -16};
constexpr SpriteParam SP_LOCK{.name = "lock_icon", .pos = {14, -14, 0}, .scale = 0.6f};

}  // namespace

void GameReadyDailyCalendarDayObject::Init(Callback<int> onClickAction) {
    CreateParts(STYLE, Bind(this, [this, onClickAction] {
                    if (IsOpen()) onClickAction(dailyData->day);
                }));
    spLock = CommonNGUISprite::Create(this, SP_LOCK);
}

void GameReadyDailyCalendarDayObject::SetDay(std::shared_ptr<DailyData> data, bool locked) {
    dailyData = std::move(data);
    flgLock = locked;
    spLock->SetActive(dailyData && flgLock);
    // The override lets only an open day through, so both fields must be set by now.
    SetHitEnable(true);

    if (!dailyData) return ShowEmpty();
    if (flgLock) return ShowLocked(dailyData->day);
    // With 3 pieces won, 1 of them new, the cell starts out showing 2.
    ShowProgress(dailyData->day, dailyData->GetPieceNum() - dailyData->GetPieceNewNum(), Count(dailyData->pieceData));
}

bool GameReadyDailyCalendarDayObject::HasNewPieces() const {
    return IsOpen() && dailyData->GetPieceNewNum() > 0;
}

Routine GameReadyDailyCalendarDayObject::StartAnimeNewPiece() {
    // Keeps hold of this record, so the marks are cleared on the same day even if SetDay refills
    // the cell during the waits.
    const std::shared_ptr<DailyData> day = dailyData;
    const int numGet = day->GetPieceNum();
    const int numOld = numGet - day->GetPieceNewNum();
    co_await LandMarks(numOld, numGet, numOld * MARK_INTERVAL, numOld * MARK_INTERVAL);
    if (day->IsCliear()) co_await AwardMedal();
    // Comes last, so the pieces still count as new until the animation has run through.
    day->ClearPieceNew();
}

}  // namespace luminar
