/*
 * Shows the result of a ladder game, books it in the level's local record and reports it to the
 * server. The booking happens in `SetStartView`, before the first animation, so leaving during the
 * show does not lose it.
 */
#include "results/GameResultArcadeViewer.h"

#include "modes/data/ArcadeData.h"

namespace luminar {

void GameResultArcadeViewer::Init() {
    SoloResultViewer::Init();
    using Type = ResultButtons::Type;
    buttonNext = buttons->Add(Type::LEVEL_SELECT, Bind(this, [this] { HandBack(controllerGame.onNext); }));
    buttonRetry = buttons->Add(Type::RETRY, Bind(this, &GameResultArcadeViewer::OnClickRetry));
}

void GameResultArcadeViewer::SetStartView() {
    SoloResultViewer::SetStartView();
    UpdateRecord();
}

// Adds one game with each call, so it must run once per result.
void GameResultArcadeViewer::UpdateRecord() const {
    ArcadeData::Data* level = ArcadeData::instance().GetData(setUp.aiLevel);
    // Without a record for the level nothing is booked or saved.
    if (!level) return;
    RaiseBest(*level);
    if (winnerType == WinnerType::DRAW) {
        ++level->drawNum;
    } else if (won()) {
        // Wins are split by the player's colour; draws and losses are not.
        ++(blackFlg ? level->winNumBlack : level->winNumWhite);
        if (score().IsPerfect()) ++level->perfectWinNum;
    } else {
        ++level->loseNum;
        if (score().IsPerfect()) ++level->perfectLoseNum;
    }
    ArcadeData::instance().Save();
}

Routine GameResultArcadeViewer::StartViewScore() {
    co_await ShowPlates();
    co_await ShowScore();
    co_await ShowResult();
    co_await Seconds(0.2);

    if (won()) {
        co_await ShowMsg(LABEL_MSG_WIN_LIFE);
    } else {
        // A draw takes this path too, so whatever is not a win goes through `UseLife`.
        co_await ShowMsg(IsLifeFree() ? LABEL_MSG_FREE_PLAY_LIFE : LABEL_MSG_LOSE_LIFE);
        co_await UseLife();
    }
    co_await SetConnectObject();
    co_await Finish(Constants::GAME_MODE_NAME(GameMode::ARCADE) + "の");
}

Until GameResultArcadeViewer::SetConnectObject() {
    // Levels count from zero here and from one in the report: `aiLevel` 4 is sent as 5.
    const RequestForm head{{CSK_LEVEL, setUp.aiLevel + 1}, {CSK_GAME_STATUS, score().Stars()}};
    const RequestForm middle{{CSK_RETRY, outcome.retry}, {CSK_PLAY_COUNT, outcome.playCount}, {CSK_USE_LIFE, 1}};
    return connectObject->Request(ConnectType::END_GAME_CHALLENGE, ReportForm(score(), head, middle));
}

void GameResultArcadeViewer::SetButton() {
    // After a win the way on comes first; otherwise retry leads and the way back replaces the next
    // level.
    won() ? buttons->Arrange(buttonNext, buttonRetry) : buttons->Arrange(buttonRetry, buttonBack);
}

}  // namespace luminar
