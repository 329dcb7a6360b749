/*
 * Leads a player out of an online game through three dialogs: leave, give up and lost connection.
 * Choosing to leave changes the match state at once, and the leaving itself is done by the code
 * for that state. Giving up changes no state here but sends a call to the room. The leave dialog
 * is shared by the ready screen and the menu, so each opening sets its leave handler anew.
 * CheckDisconnect is meant to be asked repeatedly and holds the match while it returns true.
 */
#include "match/online/LeaveDialogs.h"

#include "core/user/UserData.h"
#include "match/play/TurnCycle.h"
#include "match/screen/MatchDialogs.h"
#include "match/screen/MatchScreen.h"
#include "matchview/dialogs/GameGiveUpConfirmDialog.h"
#include "matchview/dialogs/GameLeaveConfirmDialog.h"
#include "modes/ready/GameReadyManager.h"
#include "modes/ready/GameReadyOnlineViewer.h"
#include "online/session/PhotonErrorDisconnectDialog.h"
#include "online/session/RPCManager.h"
#include "platform/widgets/Panel.h"
#include "records/data/EventDataMaser.h"
#include "ui/screen/FadeObject.h"

namespace luminar {

namespace {

constexpr int DISCONNECT_DIALOG_DEPTH = 300;

}  // namespace

void LeaveDialogs::CreateViews() {
    dialogLeaveConfirm = dialogs.Create<GameLeaveConfirmDialog>();
    dialogGiveUpConfirm = dialogs.Create<GameGiveUpConfirmDialog>(Bind(this, &LeaveDialogs::OnGiveUp),
                                                                  Bind(this, &LeaveDialogs::HideGiveUpConfirmDialog));
    dialogDCErrer = PhotonErrorDisconnectDialog::CreateHidden(
                        screen.panelDialog, Bind(this, &LeaveDialogs::OnDisconnectConfirmed), TextIndex::RECONNECT)
                        .AtDepth(DISCONNECT_DIALOG_DEPTH);
    // This dialog is not made through dialogs.Create like the other two, so it is registered by
    // hand.
    dialogs.Watch(*dialogDCErrer, false);
    dialogLeaveConfirm->SetOnClickCancel(Bind(this, &LeaveDialogs::CloseLeaveDialog));
}

/// The dimmer keeps the ready screen from being touched.
void LeaveDialogs::ShowLeaveDialogFromReadyState() {
    dialogLeaveConfirm->SetViewLife(false, match.gameMode);
    dialogLeaveConfirm->SetOnClickLeave(Bind(this, &LeaveDialogs::HideLeaveDialogLeaveFromReadyState));
    dialogs.Open(*dialogLeaveConfirm);
}

void LeaveDialogs::ShowLeaveDialogFromMenu() {
    // A life is at stake for a battle player in a real game outside a free event. A spectator, or
    // a player in a game that fills the wait, sees the dialog without it.
    const bool costsLife =
        !match.IsWaitingGame() && OnlinePlay::IsBattlePlayer() && !EventDataMaser::instanse().CheckLifeFreeEvent();
    dialogLeaveConfirm->SetViewLife(costsLife, match.gameMode);
    dialogLeaveConfirm->SetOnClickLeave(Bind(this, &LeaveDialogs::HideLeaveDialogLeaveFromMenu));
    dialogs.Open(*dialogLeaveConfirm);
}

void LeaveDialogs::CloseLeaveDialog() {
    // Also the cancel handler. The check matters for the other callers, who may come when the
    // dialog is not up: without it the ready screen could be made touchable at the wrong time.
    if (!dialogLeaveConfirm->dialog->showFlg()) return;
    dialogs.Close(*dialogLeaveConfirm);
    // During a turn the ready screen must stay untouchable, so it is released in the other states
    // alone.
    if (!IsTurnState(host.state())) screen.managerReady->SetHitEnable(true);
}

// Both leave at once, while the dialog fades: the room would go on meanwhile, and start or end a game.

void LeaveDialogs::HideLeaveDialogLeaveFromReadyState() {
    GameReadyOnlineViewer& viewer = screen.managerReady->online();
    if (viewer.showWaitTimeFlg()) viewer.HideWaitTimer();
    Run(dialogLeaveConfirm->Hide());
    host.ChangeState(GameState::LEAVE_ROOM);
}

void LeaveDialogs::HideLeaveDialogLeaveFromMenu() {
    Run(dialogLeaveConfirm->Hide());
    BreakPlayData::instanse().Clear();
    match.menuReaveFlag = true;
    // Noted now because ConnectLeaveRoom needs it after ConnectLeavePhotonRoom has run pgm.Init().
    // The two flags together make it report a loss.
    match.menuReavePlayerFlag = OnlinePlay::IsBattlePlayer();
    // LeaveWatch keeps the ids of those who left on purpose, so that among strangers the computer
    // can take over without the time limit running out.
    if (match.menuReavePlayerFlag) pgm.SendRPCLeaveRoom(UserData::OwnId());
    host.ChangeState(GameState::LEAVE_ROOM);
}

void LeaveDialogs::ShowGiveUpConfirmDialog() {
    dialogs.Open(*dialogGiveUpConfirm);
}

void LeaveDialogs::HideGiveUpConfirmDialog() {
    dialogs.Close(*dialogGiveUpConfirm);
}

/// The game ends when the call comes back from the room.
void LeaveDialogs::OnGiveUp() {
    HideGiveUpConfirmDialog();
    pgm.SendRPCGiveUp(UserData::OwnId());
}

bool LeaveDialogs::CheckDisconnect() {
    // Asked first, so that the steps below run once for a lost connection and not on each call
    // while the dialog is up.
    if (dialogDCErrer->active()) return true;
    if (!RPCManager::instance().pcm().errorDisconnectFlg()) return false;

    // The running turn and the open dialog are ended before the notice appears, so neither goes on
    // beneath it.
    turns.Cancel();
    dialogs.CloseDialog();
    screen.fadeObj->Dim();
    Run(dialogDCErrer->Show(""));
    return true;
}

/// A game that only filled the wait for an opponent is not worth coming back to.
void LeaveDialogs::OnDisconnectConfirmed() {
    // With onlineNpcPlayFlg set and onlineBreakPlayFlg not, the room is left. In the other three
    // combinations the player goes to reconnect.
    const bool nothingToResume = match.onlineNpcPlayFlg && !match.onlineBreakPlayFlg;
    host.ChangeState(nothingToResume ? GameState::LEAVE_ROOM : GameState::TO_RE_CONNECT);
}

}  // namespace luminar
