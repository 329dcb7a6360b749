/*
 * Plays the result of a daily game, in which a win without a new piece counts as a loss until the
 * day is cleared. `SetStartView` settles the winner and saves what was won before anything is
 * shown. `StartViewScore` then tells one of three endings, takes a life if the reported score is
 * no win, and sends the report. The charge and the report go by `ReportedScore`, so they can
 * differ from the winner on the plates.
 */
#include "results/GameResultDailyViewer.h"

#include "client/PictureUpload.h"
#include "collection/data/CollectionDataManager.h"
#include "core/GlobalData.h"
#include "core/util/ReversiUtil.h"
#include "modes/data/DailyDataManager.h"
#include "results/ResultPieces.h"
#include "results/ResultWipe.h"
#include "ui/dialogs/CommonNGUIDialog.h"
#include "ui/screen/FadeObject.h"

namespace luminar {

namespace {

constexpr Score RETIRED_SCORE{0, Squares::NUM_SQUARES};

}  // namespace

void GameResultDailyViewer::Init() {
    SoloResultViewer::Init();
    pieces = ResultPieces::Create(objTopRoot);
    ownParts.emplace_back(pieces);
    using Type = ResultButtons::Type;
    buttonRetry = buttons->Add(Type::RETRY, Bind(this, &GameResultDailyViewer::OnTapRetry));
    buttonNext = buttons->Add(Type::NEXT, Bind(this, [this] { HandBack(controllerGame.onNext); }));
}

void GameResultDailyViewer::SetStartView() {
    SoloResultViewer::SetStartView();
    pieces->Clear();
    // Whatever the discs say, a player who leads 40 to 24 but takes no piece of an uncleared day
    // loses here. It has to precede `won()`, or that game would be booked as a win.
    if (outcome.getPieceList.empty() && !clearFlg()) SetWinner(WinnerType::ENEMY, false);
    if (won()) KeepWinnings();
}

void GameResultDailyViewer::KeepWinnings() const {
    // There is no such day when the month has ended during the game.
    const auto day = DailyDataManager::instance().GetDailyData(setUp.dailyDate);
    // Ahead of the return below, so that winning a day already cleared can still raise its best.
    if (day && !outcome.hasPieceList.empty()) RaiseBest(*day);
    if (clearFlg()) return;

    // A win that gets here has at least one piece, as `SetStartView` has turned the others into
    // losses. If the day is gone, the pieces still go into the collection.
    for (const int index : outcome.getPieceList) {
        if (day && HasIndex(day->pieceData, index)) day->pieceData[index].GetPiece();
    }
    CollectionDataManager& collection = CollectionDataManager::instanse();
    GlobalData::instance().getPieceCollectionId = collection.GetPiece(Count(outcome.getPieceList));
    collection.Save();
    DailyDataManager::instance().Save();
}

Routine GameResultDailyViewer::StartViewScore() {
    co_await wipe->ShowFade(false);
    co_await ShowTopObj(true);
    co_await Seconds(0.2);

    // Asked first, because a cleared day may yield no piece either and would otherwise be told as
    // a failure.
    if (clearFlg()) {
        co_await TellClearedDay();
    } else if (!outcome.getPieceList.empty()) {
        co_await TellPiecesTaken();
    } else {
        co_await TellNoPiece();
    }
    // The server charges by the discs alone, even for a day that is lost for want of a piece.
    if (ReportedScore().Winner() != WinnerType::MY) co_await UseLife(true);

    if (IsPlayed()) {
        // The pictures go over the same `connectObject`, so the report is awaited first.
        co_await SetConnectObject();
        co_await UploadPictures(connectObject);
    }
    // As the report, the boast names the day that was played.
    co_await Finish(Constants::GAME_MODE_NAME(GameMode::DAILY) + setUp.dailyDate.ToString("のyyyy年MM月dd日戦、"));
}

Routine GameResultDailyViewer::TellClearedDay() {
    co_await ShowScore();
    co_await ShowResult();
    co_await ShowMsg(won() ? LABEL_MSG_WIN_LIFE : LABEL_MSG_LOSE_LIFE);
}

Routine GameResultDailyViewer::TellPiecesTaken() {
    co_await pieces->StartViewPiece(Count(outcome.getPieceList));
    co_await ShowScore();
    co_await ShowResult();
    if (won()) {
        pieces->FlyToPlayer();
        co_await ShowMsg(LABEL_MSG_WIN_LIFE);
    } else {
        pieces->Drop();
        co_await Seconds(0.2);
        co_await ShowMsg("勝利しないとピースは獲得できません");
    }
}

Routine GameResultDailyViewer::TellNoPiece() {
    // No `ShowScore` here: the gauge and the stars are left out, as the discs did not decide this
    // game.
    co_await pieces->StartViewPiece(Count(outcome.hasPieceList));
    co_await ShowResult();
    pieces->FlyToComputer();
    co_await Seconds(0.2);
    co_await ShowMsg("ピースを獲得できませんでした");
}

// A player who resigns while leading 40 to 24 is reported with 0 discs against a full board, so
// the lead neither saves the life nor earns stars in the report.
Score GameResultDailyViewer::ReportedScore() const {
    return outcome.retireFlg ? RETIRED_SCORE : score();
}

Until GameResultDailyViewer::SetConnectObject() {
    const Score reported = ReportedScore();
    // The game's own day: one that has outlasted its month is not booked on the same day of the next.
    const RequestForm head{
        {CSK_DAILY_ID, setUp.dailyDate.ToString("yyyyMMdd")},
        {CSK_PLAY_COUNT, outcome.playCount},
        {CSK_GAME_STATUS, reported.Stars()},
    };
    const RequestForm tail{{CSK_PIECE, ReversiUtil::ConvertListToString(outcome.hasPieceList)}};
    return connectObject->Request(ConnectType::END_GAME_DAILY,
                                  ReportForm(reported, head, {{CSK_RETRY, outcome.retry}}, tail));
}

void GameResultDailyViewer::SetButton() {
    // After a win the left place stays empty; after a loss or a draw it holds the way back.
    won() ? buttons->Arrange(buttonNext, nullptr) : buttons->Arrange(buttonRetry, buttonBack);
}

void GameResultDailyViewer::OnTapRetry() {
    if (!DailyDataManager::instance().CheckNextMonth()) return OnClickRetry();

    // The result goes, so the board is dimmed behind the notice.
    FadeObject& dimmer = FadeObject::Create(node().parent());
    // Made under the parent, like the dimmer, since this view is switched off below and its
    // children would vanish with it.
    CommonNGUIDialog& dialog = CommonNGUIDialog::CreateHidden(node().parent());
    dialog.SetMessage("月が変わっているため\nこれ以上再戦できません");
    dialog.SetClickAction(Bind(this, [this, &dialog, &dimmer] {
        // The captured references stand for the scene objects, not for locals, so they outlive
        // this call. The dimmer has to last until the dialog has finished hiding.
        dialog.onHideEnd = [&dialog, &dimmer] {
            dialog.node().Destroy();
            dimmer.node().Destroy();
        };
        dimmer.Undim();
        dialog.Hide();
        HandBack(controllerGame.onNext);
    }));
    dimmer.Dim();
    dialog.Show();
    HideMainButton();  // and the house banner with them, which would stay over the notice
    SetActive(false);
}

}  // namespace luminar
