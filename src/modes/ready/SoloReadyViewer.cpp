/*
 * Runs the flow of a ready screen: greet the player, let him choose an opponent, confirm, and
 * start the game or offer a purchase first. `Show` starts `Open`, which has the subclass put up
 * its board and greet, and then enters `WAIT`, the one state in which touches can be switched on.
 * A choice leads through `OpenOpponentDialog` to `CONFIRM`, and the dialog's callbacks decide what
 * follows. `CreateFrame` and `SetOpponentDialog` must both have run before that, since the flow
 * uses their widgets without checking for them.
 */
#include "modes/ready/SoloReadyViewer.h"

#include <set>

#include "core/GlobalData.h"
#include "core/user/UserData.h"
#include "core/util/UIMyAnchor.h"
#include "modes/lives/ItemPurchaserManager.h"
#include "modes/ready/OpponentDialog.h"
#include "modes/ready/ReadyBoard.h"
#include "platform/Singleton.h"
#include "platform/widgets/Canvas.h"
#include "records/data/EventDataMaser.h"
#include "ui/buttons/CommonNGUIButtonBottom.h"
#include "ui/life/LifeViewer2.h"
#include "ui/screen/FadeObject.h"
#include "ui/sound/SoundManager.h"
#include "ui/widgets/MessageScrollPanel.h"

namespace luminar {

namespace {

constexpr int TICKER_CHARACTER_SIZE = 32;
constexpr int TICKER_WIDTH = 520;
constexpr Vec3 DIALOG_CONFIRM_POS{0, -50, 0};
constexpr Vec3 DIALOG_MSG_POS{0, -80, 0};
constexpr int INTRODUCTION_WIDTH = 640;
constexpr int INTRODUCTION_HEIGHT = 460;
constexpr float BGM_FADE_TIME = 0.75f;
constexpr float HIDE_TIME = 0.4f;

/// The modes that have been explained in this run.
struct Introduced {
    std::set<UserRecord::DATA_TYPE> modes;
};

// During a life-free event the number of lives does not matter, not even 0.
bool CanAffordGame() {
    return EventDataMaser::instanse().CheckLifeFreeEvent() || GlobalData::instance().GetLifeNow() > 0;
}

}  // namespace

void SoloReadyViewer::CreateFrame(int panelBaseDepth, Header::CaptionType caption,
                                  const std::vector<std::string>& hints) {
    // The ticker takes the base plus 1 and the dialogs' panel the base plus 2, so `endDepth` is
    // one past the highest panel made here: for a base of 10 they are 11, 12 and 13.
    endDepth = panelBaseDepth + 3;
    header = CreateHeader(caption);
    viewerLife = CreateLifeViewer();
    buttonBack = CreateBottomButton(TextIndex::BOTTOM_BACK, SeType::CANCEL, CommonNGUIButtonBottom::POS_LEFT,
                                    Bind(this, [this] { controllerGame.onLeave(); }));
    panelScrollMsg = MessageScrollPanel::CreateHidden(this, panelBaseDepth + 1, TICKER_CHARACTER_SIZE, TICKER_WIDTH)
                         .At(ReadyBoard::TICKER_POS);
    panelScrollMsg->AddMsg(hints);

    panelDialog = Canvas::CreatePanel(node(), "PanelDialog", panelBaseDepth + 2);
    fadeObj = FadeObject::Create(panelDialog);
    dialogMsg = CommonNGUIDialog::CreateHidden(panelDialog);
    dialogMsg->SetPos(DIALOG_MSG_POS);
    itemPurchaserManager = ItemPurchaserManager::Create(panelDialog, ItemPurchaserDialogType::GAME_START, false);
    itemPurchaserManager->SetActionFinish(Bind(this, &SoloReadyViewer::OnFinishPurchase));
}

CommonNGUIButtonBottom& SoloReadyViewer::CreateBottomButton(TextIndex text, SeType sound, Vec3 pos, Action onClick) {
    // Callers give a height relative to the bottom anchor. `pos` is a copy, so shared constants
    // such as `POS_LEFT` stay as they are.
    pos.y += UIMyAnchor::GetBottomAnchorY();
    return CommonNGUIButtonBottom::Create(this, text, sound, pos, std::move(onClick));
}

void SoloReadyViewer::SetOpponentDialog(OpponentDialog& dialog) {
    dialogOpponent = dialog;
    dialog.SetPosition(DIALOG_CONFIRM_POS);
    dialog.onStart = Bind(this, &SoloReadyViewer::OnClickStart);
    dialog.onClose = Bind(this, &SoloReadyViewer::OnClickClose);
    dialog.onClickArrow = Bind(this, &SoloReadyViewer::OnClickArrowConfirmDialog);
}

int SoloReadyViewer::SetDepthFrame(int depth) {
    return ChainDepth(depth, buttonBack, viewerLife, fadeObj, dialogOpponent, dialogMsg, itemPurchaserManager, header);
}

void SoloReadyViewer::Show() {
    GameReadyBaseViewer::Show();
    FadeAll(1, FADE_TIME, buttonBack, viewerLife);
    panelScrollMsg->Show();
    header->Show();
    SoundManager::instance().PlayBgm(BgmType::ALL, BGM_FADE_TIME);
    // A second `Show` during the greeting would otherwise leave two openings running, each moving
    // the state on.
    opening.Stop();
    opening = Run(Open());
}

void SoloReadyViewer::Hide() {
    // Before the first opening there is nothing to take away. Once shown, the opening has to stop
    // before the state changes: a greeting that ended later would set `WAIT` and switch the
    // touches on again on a screen that is leaving.
    if (state == State::NONE) return;
    opening.Stop();
    ChangeState(State::HIDE);
    FadeAll(0, FADE_TIME, buttonBack, viewerLife);
    HideBoard();
    panelScrollMsg->Hide();
    header->Hide();
    EndViewAfter(HIDE_TIME);
}

void SoloReadyViewer::SetHitEnable(bool enabled) {
    // The host switches touches on right after the first show: that must not open the board under a greeting.
    if (enabled && state != State::WAIT) return;
    buttonBack->SetClickActionEnable(enabled);
    panelScrollMsg->SetHitEnable(enabled);
    SetBoardHitEnable(enabled);
}

void SoloReadyViewer::ChangeState(State next) {
    // The state goes first, because `SetHitEnable` reads it and would refuse to switch touches on
    // for `WAIT` if it still saw the old one.
    state = next;
    SetHitEnable(next == State::WAIT);
}

Routine SoloReadyViewer::Open() {
    ShowBoard();
    // The board is already visible, but leaving it in any state other than `WAIT` switches its
    // touches off until `Greet` has ended.
    ChangeState(State::GREET);
    co_await Greet();
    ChangeState(State::WAIT);
}

bool SoloReadyViewer::TakeFirstView(UserRecord::DATA_TYPE mode) {
    const bool hasPlayed = UserRecord::instanse().GetData(UserData::OwnId(), mode).play > 0;
    // Asking also marks the mode as explained: with no games played the first call gives true and
    // the second false. For a player who has games the insertion is skipped.
    return !hasPlayed && Lazy<Introduced>().modes.insert(mode).second;
}

Routine SoloReadyViewer::ShowIntroduction(std::string message) {
    return ShowMessage(std::move(message), INTRODUCTION_WIDTH, INTRODUCTION_HEIGHT);
}

Routine SoloReadyViewer::ShowMessage(std::string message, int width, int height) {
    fadeObj->Dim();
    dialogMsg->SetSize(width, height);
    co_await dialogMsg->AwaitTap(std::move(message));
    fadeObj->Undim();
    dialogMsg->Hide();
    // The dialog gets time to fade, so a greeting made of several messages does not open the next
    // one over the last.
    co_await Seconds(FADE_TIME);
}

void SoloReadyViewer::OpenOpponentDialog() {
    PlaySe(SeType::SELECT_2);
    ChangeState(State::CONFIRM);
    fadeObj->Dim();
    Run(dialogOpponent->Show());
}

void SoloReadyViewer::CloseOpponentDialog() {
    fadeObj->Undim();
    Run(dialogOpponent->Hide());
}

Routine SoloReadyViewer::OnClickStart() {
    // Without a life the screen stays dimmed and in `CONFIRM` while the purchase is open;
    // `OnFinishPurchase` picks it up from there. The dialog is awaited so that it is gone before
    // the purchase appears.
    if (!CanAffordGame()) {
        co_await dialogOpponent->Hide();
        itemPurchaserManager->Show();
        co_return;
    }
    CloseOpponentDialog();
    // The subclass's hook runs before the controller is told, so whatever it prepares is in place
    // when the start begins.
    OnStartGame();
    controllerGame.onReady();
}

void SoloReadyViewer::OnClickClose() {
    CloseOpponentDialog();
    ChangeState(State::WAIT);
}

void SoloReadyViewer::OnFinishPurchase() {
    // An outdated board is shown and greeted anew, ending in `WAIT`. Otherwise the same opponent's
    // dialog returns over the dimming that was kept, and pressing start there checks the lives
    // again.
    if (IsBoardOutdated()) {
        fadeObj->Undim();
        opening = Run(Open());
    } else {
        Run(dialogOpponent->Show());
    }
}

}  // namespace luminar
