/*
 * Tells the players about someone who has dropped out, and holds the turn's countdown meanwhile.
 * Update compares the player being waited for with the one the dialog names, and shows or hides it
 * to match. Its changes run as routines kept in `transition`, one at a time, and Update starts
 * nothing while one is running. Short messages go through Tell, which holds the countdown too.
 */
#include "match/online/DisconnectNotices.h"

#include "core/user/UserData.h"
#include "match/online/LeaveWatch.h"
#include "match/screen/MatchDialogs.h"
#include "match/screen/MatchScreen.h"
#include "matchview/bars/GameBottomObject.h"
#include "platform/widgets/Panel.h"

namespace luminar {

namespace {

constexpr int MESSAGE_HEIGHT = 380;

}  // namespace

void DisconnectNotices::CreateViews() {
    dialogDisconnectWait =
        GameDissconnectWaitDialog::CreateHidden(
            screen.panelDialog, Bind(this, [this](const std::string&) { ChangeMode(Mode::CONFIRM); }),
            Bind(this, &DisconnectNotices::OnConfirm), Bind(this, &DisconnectNotices::ChangeMode, Mode::CONFIRM),
            Bind(this, [this] { host.ChangeState(GameState::LEAVE_ROOM); }))
            .AtDepth(MatchDialogs::DIALOG_DEPTH);
    // It comes and goes with the absent player alone: closing the match's dialogs leaves it be.
    dialogs.Watch(*dialogDisconnectWait, false);
}

void DisconnectNotices::Update() {
    // Both values are read once, so at most one of the two branches below starts a routine. If the
    // dialog names A while B is now awaited, this call hides it and a later one shows it for B.
    // With nobody awaited the empty id differs from A as well, and the dialog goes.
    const std::string awaited = AwaitedUserId();
    const bool shown = dialogDisconnectWait->viewFlg();
    if (!transition.IsRunning()) {
        if (!shown && !awaited.empty()) transition = Run(ShowDissconeectWaitDialog(awaited));
        if (shown && awaited != dialogDisconnectWait->targetUserId()) transition = Run(dialogDisconnectWait->Hide());
    }

    // Tell raises this flag, and it falls once no message is left. The countdown runs again when
    // neither a message nor the dialog is up.
    telling = telling && dialogs.HasMessages();
    GameTimeLimitObject2& countdown = screen.objBottom->timeLimitPlayer;
    shown || telling ? countdown.Stop() : countdown.Restart();
}

// Gives the first absent player found in the WAIT state, skipping the user's own id. An empty
// string means nobody, as it does outside a turn or when not among friends.
std::string DisconnectNotices::AwaitedUserId() const {
    if (!match.IsAmongFriends() || !IsTurnState(host.state())) return "";
    for (const auto& [userId, state] : host.online().leaveWatch.leaveStates()) {
        if (state == PlayerLeaveState::WAIT && !UserData::IsOwnId(userId)) return userId;
    }
    return "";
}

Routine DisconnectNotices::ShowDissconeectWaitDialog(std::string userId) {
    dialogDisconnectWait->SetTargetUserId(std::move(userId));
    // A battle player starts with the bar, from which the choice can be opened; a spectator is
    // given the mode for leaving.
    dialogDisconnectWait->SetMode(OnlinePlay::IsBattlePlayer() ? Mode::BAR : Mode::LEAVE);
    co_await dialogDisconnectWait->Show(match.myTurnFlg);
}

void DisconnectNotices::ChangeMode(Mode mode) {
    // A change asked for by a button takes precedence: the running routine is stopped so that two
    // don't move the dialog at once.
    transition.Stop();
    transition = Run(ChangeDissconeectWaitDialog(mode));
}

Routine DisconnectNotices::ChangeDissconeectWaitDialog(Mode mode) {
    co_await dialogDisconnectWait->Hide();
    // The absent player may have come back while the dialog was hiding; then it stays hidden.
    if (AwaitedUserId().empty()) co_return;
    dialogDisconnectWait->SetMode(mode);
    co_await dialogDisconnectWait->Show(false);
}

void DisconnectNotices::OnConfirm(bool reconnect, std::string userId) {
    if (reconnect) return ChangeMode(Mode::RECONNECT_WAIT);
    // Stops further presses once the computer has been chosen. The dialog itself goes when Update
    // no longer finds this player awaited.
    dialogDisconnectWait->SetHitEnable(false);
    host.online().leaveWatch.ChooseComputer(userId);
}

void DisconnectNotices::ShowDisconnectCpuDialog() {
    Tell("通信が切れてしまいました。\n\nコンピュータが代わりに\nお相手します。");
}

void DisconnectNotices::ShowDisconnectBackDialog() {
    Tell(OnlinePlay::IsBattlePlayer() ? "対戦相手が復帰しました。" : "プレイヤーが復帰しました。");
}

void DisconnectNotices::Tell(std::string text) {
    telling = true;
    dialogs.Tell({.text = std::move(text), .height = MESSAGE_HEIGHT, .hideTime = MESSAGE_HIDE_TIME});
}

}  // namespace luminar
