/*
 * Runs the history screen as a small state machine: StartInit builds the views, uncovers the
 * screen and requests the games, then SET_DATA fills the list and ends in WAIT. Picking a row
 * stores a copy of its game and opens the question. Its YES and the back action both go through
 * NextScene, which sends the changed locks before the screen is left. A failed request shows an
 * error and leads to the title.
 */
#include "records/history/HistoryController.h"

#include "base/Text.h"
#include "client/TransitionController.h"
#include "core/GlobalData.h"
#include "records/history/HistoryConfirmDialog.h"
#include "records/history/HistoryInfoViewer.h"
#include "records/history/HistoryListViewer.h"
#include "ui/buttons/CommonNGUIButtonBottom.h"
#include "ui/sound/SoundManager.h"

namespace luminar {
namespace {

constexpr float VIEWER_INFO_Y = 250;
constexpr float VIEWER_LIST_Y = -120;
constexpr Vec3 DIALOG_CONFIRM_POS{0, -80, 0};
constexpr float BGM_FADE_TIME = 0.5f;
constexpr int LOCK_LIMIT_WIDTH = 600;
constexpr int LOCK_LIMIT_HEIGHT = 400;

}  // namespace

Routine HistoryController::StartInit() {
    CreateViews();
    // Must follow CreateViews, because each state change touches the list and the back button.
    // INIT has no case of its own: it only turns the touches off until the games are in.
    ChangeState(State::INIT);
    co_await Uncover();
    ChangeState(State::CONNECT_GET_DATA);
}

void HistoryController::CreateViews() {
    const int depth =
        CreateSetting(Header::CaptionType::HISTORY, Bind(this, &HistoryController::NextScene, State::TO_TITLE));
    HistoryInfoViewer::Create(panelCenter).At(AboveList(0, VIEWER_INFO_Y)).SetDepth(depth);
    viewerList = HistoryListViewer::Create(panelCenter, panelCenter->depth + 1,
                                           HistoryListViewer::DEFAULT_HEIGHT + ExtraHeight())
                     .At(ListPos(VIEWER_LIST_Y))
                     .AtDepth(depth);
    viewerList->onSelectHistory = Bind(this, &HistoryController::SetTargetHistoryData);
    viewerList->onTooManyLocks = Bind(this, &HistoryController::ChangeState, State::SHOW_COMMON_MSG);

    dialogConfirm = HistoryConfirmDialog::CreateHidden(panelDialog).AtDepth(DIALOG_DEPTH);
    dialogConfirm->SetPos(DIALOG_CONFIRM_POS);
    dialogConfirm->SetClickActionYes(Bind(this, &HistoryController::NextScene, State::TO_GAME));
    dialogConfirm->SetClickActionNo(Bind(this, &HistoryController::HideConfirmDialog));
}

void HistoryController::ChangeState(State next) {
    // Stands before the switch so that a nested change has the last word: SET_DATA turns the
    // touches off, then its inner change to WAIT turns them on again.
    SetHitEnable(next == State::WAIT);
    switch (next) {
    case State::CONNECT_GET_DATA: Run(GetData()); break;
    case State::SET_DATA:
        viewerList->Load();
        ChangeState(State::WAIT);
        break;
    case State::SHOW_COMMON_MSG: Run(ShowLockLimit()); break;
    case State::TO_TITLE: Run(TransitionController::LeaveTo(Constants::SCENE_NAME_TITLE)); break;
    case State::TO_GAME: Run(StartToGame()); break;
    default: break;
    }
}

void HistoryController::SetHitEnable(bool enabled) {
    viewerList->SetHitEnabled(enabled);
    buttonBack->SetClickActionEnable(enabled);
}

Routine HistoryController::GetData() {
    co_await connectObject->Request(ConnectType::LOAD_DATA_HISTORY);
    if (connectObject->errorFlg) {
        co_await ToConnectError();
    } else {
        ChangeState(State::SET_DATA);
    }
}

Routine HistoryController::ShowLockLimit() {
    // Over the lit list: the dialog alone catches the touches.
    dialogCommon->SetSize(LOCK_LIMIT_WIDTH, LOCK_LIMIT_HEIGHT);
    co_await dialogCommon->AwaitTap(
        Format("これ以上は保持できません\n（最大{0}個まで）", Constants::FAVORITE_COUNTER_MAX));
    dialogCommon->Hide();
    // WAIT comes only after this pause, so the list and the back button stay dead for FADE_TIME
    // after the tap.
    co_await Seconds(FADE_TIME);
    ChangeState(State::WAIT);
}

Routine HistoryController::SetTargetHistoryData(GameHistoryData::Data entry) {
    // Kept in the screen because YES passes on only the next state; StartToGame reads the game
    // from here.
    targetData = std::move(entry);
    // Turned off without a change of state; HideConfirmDialog is the counterpart that turns it on
    // again.
    SetHitEnable(false);
    co_await OpenDialog(dialogConfirm);
}

Routine HistoryController::HideConfirmDialog() {
    co_await CloseDialog(dialogConfirm);
    SetHitEnable(true);
}

Routine HistoryController::NextScene(State nextState) {
    // After YES the question stays up under the cover, but its NO must not reopen the list meanwhile.
    dialogConfirm->SetClickActionEnableAll(false);
    // An empty text means that no lock differs from the server's, so the request is skipped and
    // the screen is left at once.
    if (const std::string favoriteList = viewerList->GetFavoriteList(); !favoriteList.empty()) {
        // This state starts nothing by itself; it only blocks the touches while the request runs.
        ChangeState(State::CONNECT_SAVE_DATA);
        co_await connectObject->Request(ConnectType::FLAG_DATA_HISTORY, {{CSK_TARGET_USER_IDS, favoriteList}});
        if (connectObject->errorFlg) {
            dialogConfirm->Hide();  // else it would stand over the error message, at the same depth
            co_await ToConnectError();
            co_return;
        }
    }
    ChangeState(nextState);
}

Routine HistoryController::ToConnectError() {
    co_await ShowConnectError("通信エラーが発生しました。\nタイトルへ戻ります。");
    ChangeState(State::TO_TITLE);
}

Routine HistoryController::StartToGame() {
    // Not earlier: the next match to start replays whatever game it finds here.
    GlobalData::instance().gameHistoryData = targetData;
    GlobalData::instance().gameMode = GameMode::VIEW_HISTORY;
    SoundManager::instance().StopBgm(BGM_FADE_TIME);
    co_await TransitionController::LeaveTo(Constants::SCENE_NAME_GAME);
}

}  // namespace luminar
