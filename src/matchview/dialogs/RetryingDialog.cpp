/*
 * Runs the retry for the dialogs built on it: a press locks input, reports the old game as lost if
 * it had reached turn 2, clears BreakPlayData and then starts the owner's actions. Both the test
 * and the report read the game field.
 */
#include "matchview/dialogs/RetryingDialog.h"

#include "client/ConnectJsonObject.h"
#include "match/data/BreakPlayData.h"
#include "ui/life/LifeViewer.h"

namespace luminar {

namespace {

constexpr int RESULT_LOSS = 2;

}  // namespace

void RetryingDialog::InitRetry(Action setPlayCount, Action onRetry) {
    onClickRetry = std::move(setPlayCount);
    // Joined into one action, so that a single call runs setPlayCount and then onRetry.
    onClickRetry += std::move(onRetry);
    connectObject = ConnectJsonObject::CreateObject(this, ConnectJsonObject::DIALOG_TYPE::NON_DIALOG);
}

Routine RetryingDialog::OnClickRetry() {
    // Once the loss is on its way there is no going back to the game.
    SetHitEnable(false);
    if (game.turn >= 2) {
        // A LOCAL_FRIEND game is not reported, but still goes on to the clearing and the restart.
        if (game.gameMode != GameMode::LOCAL_FRIEND) co_await SetConnectObject();
        if (viewerLife) co_await Seconds(1);  // let the player see the heart go
    }
    BreakPlayData::instanse().Clear();
    onClickRetry();
}

RequestForm RetryingDialog::LossForm() const {
    // Every disc goes to the opponent.
    const int black = game.stone == GridState::BLACK ? 0 : Squares::NUM_SQUARES;
    return {
        game.gameMode == GameMode::DAILY ? RequestForm::Field{CSK_DAILY_ID, game.dailyDate.ToString("yyyyMMdd")}
                                         : RequestForm::Field{CSK_LEVEL, game.aiLevel + 1},
        {CSK_PLAY_COUNT, game.playCount},
        {CSK_GAME_STATUS, 0},
        {CSK_STONE, game.stone},
        {CSK_BLACK_NUMBER, black},
        {CSK_WHITE_NUMBER, Squares::NUM_SQUARES - black},
        {CSK_TURN, 0},
        {CSK_RETRY, 1},
        {CSK_RESULT, RESULT_LOSS},
    };
}

Routine RetryingDialog::SetConnectObject() {
    const bool daily = game.gameMode == GameMode::DAILY;
    co_await connectObject->Request(daily ? ConnectType::END_GAME_DAILY : ConnectType::END_GAME_CHALLENGE, LossForm());
}

}  // namespace luminar
