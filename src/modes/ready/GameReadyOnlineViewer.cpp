/*
 * Runs the waiting dialog of an online game as a small state machine driven by ChangeState. Each
 * change first clears the loader and, except for HIDE, both buttons, then brings back what the new
 * state needs. The message and the start of the wait timer are separate calls, though
 * PLAYER_READY_OK and HIDE stop the timer. HIDE also starts the wait after which the screen counts
 * as ended.
 */
#include "modes/ready/GameReadyOnlineViewer.h"

#include "core/Constants.h"
#include "matchview/bars/GameTimeLimitObject2.h"
#include "ui/dialogs/CommonNGUIDialog.h"
#include "ui/widgets/LoadAnimeObject.h"

namespace luminar {

namespace {

constexpr int DIALOG_WIDTH = 640;
constexpr int DIALOG_HEIGHT = 480;
constexpr LabelParam LABEL_MSG_PARAM{.text = GameReadyOnlineViewer::LABEL_MSG_WAIT,
                                     .pivot = Pivot::TOP,
                                     .pos = {0, 150, 0},
                                     .width = 540,
                                     .height = 175};

constexpr Vec3 BUTTON_LEFT_POS{-130, -120, 0};
constexpr Vec3 BUTTON_CENTER_POS{0, -120, 0};
constexpr Vec3 BUTTON_RIGHT_POS{130, -120, 0};
constexpr Vec3 LOADING_OBJ_POS{230, -150, 0};
constexpr float LOADING_OBJ_SCALE = 0.5f;
constexpr Vec3 WAIT_ANIME_POS{0, -115, 0};
constexpr float WAIT_ANIME_SCALE = 0.6f;

// Sets position, visibility, alpha and clicks together, since an earlier state may have left the
// button hidden or elsewhere: the exit button stands on the right in PLAYER_READY and in the
// centre in PLAYER_READY_OK.
void Offer(CommonNGUIButton& button, Vec3 pos) {
    button.At(pos).SetActive(true);
    button.SetAlpha(1);
    button.SetClickActionEnable(true);
}

}  // namespace

void GameReadyOnlineViewer::Init(int panelBaseDepth) {
    GameReadyBaseViewer::Init(panelBaseDepth);
    // The buttons and the timer look up controllerGame when they fire, so the actions can be set
    // after Init.
    const Action onReady = Bind(this, [this] { controllerGame.onReady(); });
    const Action onLeave = Bind(this, [this] { controllerGame.onLeave(); });

    dialog = CommonNGUIDialog::CreateObject(this, false);
    dialog->InitWindow(DIALOG_WIDTH, DIALOG_HEIGHT, LABEL_MSG_PARAM);
    buttonExit = dialog->AddButton("exit", TextIndex::LEAVE, SeType::CANCEL, BUTTON_RIGHT_POS, onLeave);
    buttonReady = dialog->AddButton("ready", TextIndex::READY, SeType::SELECT_2, BUTTON_LEFT_POS, onReady);
    objLoad = LoadAnimeObject::CreateHidden(this).At(LOADING_OBJ_POS).Scaled(LOADING_OBJ_SCALE);
    timeLimitPlayer = GameTimeLimitObject2::CreateHidden(this, onReady).At(WAIT_ANIME_POS).Scaled(WAIT_ANIME_SCALE);
    ChangeState(State::NONE);
}

int GameReadyOnlineViewer::SetDepth(int depth) {
    return ChainDepth(depth, dialog, objLoad, timeLimitPlayer);
}

void GameReadyOnlineViewer::Hide() {
    // In NONE too: a dialog opened by ShowDialog alone must go, and the controller waits for the end before the game.
    if (active()) ChangeState(State::HIDE);
}

void GameReadyOnlineViewer::SetHitEnable(bool enabled) {
    dialog->SetClickActionEnableAll(enabled);
}

void GameReadyOnlineViewer::ChangeState(State next) {
    const auto isVisible = [](State state) { return state != State::NONE && state != State::HIDE; };
    // Compares the old state with the new one, so it must run before current changes. NONE to
    // PLAYER_READY opens the dialog; PLAYER_READY to PLAYER_READY_OK does not.
    if (!isVisible(current) && isVisible(next)) ShowDialog();
    current = next;

    objLoad->Hide();
    // On HIDE the buttons stay, so that they leave with the dialog and not ahead of it.
    if (next != State::HIDE) SetActiveAll(false, buttonExit, buttonReady);
    switch (next) {
    case State::NONE: break;
    case State::PLAYER_READY_CPU:
    case State::PLAYER_READY:
        Offer(buttonReady, BUTTON_LEFT_POS);
        Offer(buttonExit, BUTTON_RIGHT_POS);
        break;
    case State::PLAYER_READY_OK:
        // The player has answered, so the countdown must not go on to call onReady as well.
        HideWaitTimer();
        Offer(buttonExit, BUTTON_CENTER_POS);
        break;
    case State::PLAYER_SET_DATA: objLoad->Show(); break;
    case State::SPECTOR:
        Offer(buttonExit, BUTTON_CENTER_POS);
        objLoad->Show();
        break;
    case State::HIDE:
        dialog->Hide();
        HideWaitTimer();
        EndViewAfter(FADE_TIME);
        break;
    }
}

void GameReadyOnlineViewer::SetViewMsg(std::string_view message) {
    dialog->SetMessage(message);
}

void GameReadyOnlineViewer::ShowDialog() {
    // A state change can follow a direct call, and the check keeps an open dialog from being shown
    // twice.
    if (!dialog->showFlg()) dialog->Show();
}

void GameReadyOnlineViewer::ShowWaitTimer() {
    // Running out does not clear this flag by itself; HideWaitTimer does.
    waitTimeShown = true;
    timeLimitPlayer->Show(Constants::TIME_LIMIT_READY);
}

void GameReadyOnlineViewer::HideWaitTimer() {
    waitTimeShown = false;
    timeLimitPlayer->Hide();
}

}  // namespace luminar
