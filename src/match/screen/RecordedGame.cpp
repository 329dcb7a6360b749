/*
 * Sets up the scene for replaying a stored game, then leaves control to the viewer and the
 * question about leaving. The viewer's back action leads to OnBack, which puts the question up;
 * yes moves the state to TO_HISTORY, and no runs OnStay, which reverses OnBack.
 */
#include "match/screen/RecordedGame.h"

#include "core/GlobalData.h"
#include "match/screen/Entrance.h"
#include "match/screen/MatchScreen.h"
#include "matchview/entrance/GameDoor3DObject.h"
#include "matchview/replay/GameHistoryLeaveConfirmDialog.h"
#include "matchview/replay/GameRecordHistoryViewer.h"
#include "ui/screen/AllFadeObject.h"
#include "ui/screen/ScreenController.h"

namespace luminar {

Routine RecordedGame::StartInitHistory(Ref<ScreenController> scene) {
    // The exchange empties the global slot, so one stored game serves one replay. The slot must be
    // filled on entry, because value() throws on an empty optional.
    const GameHistoryData::Data record = std::exchange(GlobalData::instance().gameHistoryData, {}).value();
    screen.CreateStage(scene, CameraPosType::X_80);
    screen.door3d->SetActive(false);
    screen.viewerRecordHistory->SetData(record.gameRecord, screen.boardObj, record.firstTurn);
    screen.viewerRecordHistory->SetBackAction(Bind(this, &RecordedGame::OnBack));

    dialogHistoryLeaveConfirm =
        GameHistoryLeaveConfirmDialog::CreateHidden(screen.panelDialog).AtDepth(ScreenController::DIALOG_DEPTH);
    dialogHistoryLeaveConfirm->SetClickActionYes([this] { host.ChangeState(GameState::TO_HISTORY); });
    dialogHistoryLeaveConfirm->SetClickActionNo(Bind(this, &RecordedGame::OnStay));

    node().Add<Entrance>(host).StartMusic(false);
    // The state changes only once the fade has finished, so VIEW_HISTORY does not begin behind it.
    co_await AllFadeObject::instance().FadeToClear();
    host.ChangeState(GameState::VIEW_HISTORY);
}

void RecordedGame::OnBack() {
    screen.fadeObj->Dim();
    dialogHistoryLeaveConfirm->Show();
    // Without this the viewer would go on taking taps while the question is up.
    screen.viewerRecordHistory->SetHitEnable(false);
}

void RecordedGame::OnStay() {
    screen.fadeObj->Undim();
    dialogHistoryLeaveConfirm->Hide();
    screen.viewerRecordHistory->Show();
    screen.viewerRecordHistory->SetHitEnable(true);
}

}  // namespace luminar
