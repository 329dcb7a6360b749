/*
 * Runs the dialogs by which a local game is put aside, restarted or given up, and carries out the
 * answer. CreateViews makes just the dialogs that the mode can use, so the Show methods depend on
 * the mode matching. Retrying abandons the game first, and then either starts anew once the dialog
 * has gone or, for a daily game whose month is over, tells why not and moves on. Retiring sets the
 * retire flag before the result screen, or skips the result when the game isn't binding yet or is
 * shared by two players.
 */
#include "match/menu/QuitDialogs.h"

#include "ads/PlayEndAds.h"
#include "core/GlobalData.h"
#include "match/screen/Entrance.h"
#include "match/screen/MatchDialogs.h"
#include "match/screen/MatchScreen.h"
#include "matchview/dialogs/GameBreakConfirmDialog.h"
#include "matchview/dialogs/GameDailyRetireConfirmDialog.h"
#include "matchview/dialogs/GameRetireConfirmDialog.h"
#include "matchview/dialogs/GameRetryConfirmDialog.h"
#include "modes/lives/ItemPurchaserManager.h"
#include "platform/widgets/Panel.h"
#include "records/data/EventDataMaser.h"
#include "title/data/TitleRequest.h"
#include "ui/sound/SoundManager.h"

namespace luminar {

namespace {

/// One goes with the game that is given up, and one is at stake in the next.
constexpr int LIVES_FOR_RETRY = 2;

constexpr char MONTH_CHANGED_MESSAGE[] = "月が変わっているため\nリトライできません";
constexpr int MONTH_CHANGED_WIDTH = 540;
constexpr int MONTH_CHANGED_HEIGHT = 300;
/// The daily dialog lets the music go a little quicker than the plain one.
constexpr float DAILY_RETRY_MUSIC_FADE_TIME = 0.25f;

// Two players on one device don't stake lives, and an event can make solo games free too.
bool CostsLife(const Match& match) {
    return match.IsSolo() && !EventDataMaser::instanse().CheckLifeFreeEvent();
}

}  // namespace

/// The dialog need not have been made yet.
template <class T>
Action QuitDialogs::Closing(const Ref<T>& dialog) {
    // Captures the Ref member itself and not a copy. CreateViews calls this while building the
    // very dialog that the member will hold, so a copy taken then would still be empty. Pass
    // members here, never a local Ref.
    return Bind(this, [this, &dialog] { dialogs.Close(*dialog); });
}

void QuitDialogs::CreateViews(Action backToMenu) {
    const Action setPlayCount = Bind(this, [this] { host.SetPlayCount(); });
    dialogRetryConfirm = dialogs.Create<GameRetryConfirmDialog>(setPlayCount, Bind(this, &QuitDialogs::OnRetry),
                                                                Closing(dialogRetryConfirm), CostsLife(match));
    dialogRetireConfirm = dialogs.Create<GameRetireConfirmDialog>(Bind(this, &QuitDialogs::OnRetire),
                                                                  Closing(dialogRetireConfirm), CostsLife(match));
    // What follows is for solo games: two players on one device can't break off, and need no
    // lives.
    if (!match.IsSolo()) return;

    dialogBreakConfirm =
        dialogs.Create<GameBreakConfirmDialog>(Bind(this, &QuitDialogs::OnBreak), Closing(dialogBreakConfirm));
    itemPurchaserManager =
        ItemPurchaserManager::Create(screen.panelDialog, ItemPurchaserDialogType::RETRY_LIFE_ONE, false)
            .AtDepth(MatchDialogs::DIALOG_DEPTH);
    itemPurchaserManager->OnFinish = std::move(backToMenu);
    // The daily dialog stays unset in the other modes, so ShowDailyRetireDialog is for daily games
    // alone.
    if (match.gameMode != GameMode::DAILY) return;

    dialogDailyRetireConfirm = dialogs.Create<GameDailyRetireConfirmDialog>(
        setPlayCount, Bind(this, &QuitDialogs::OnDailyRetry), Closing(dialogDailyRetireConfirm),
        Bind(this, &QuitDialogs::Retire));
}

void QuitDialogs::ShowBreakDialog() {
    dialogs.Open(*dialogBreakConfirm);
}

void QuitDialogs::OnBreak() {
    // Set before the state changes, so that the request is in place when the way to the title
    // begins. The dialog's hiding is started last and not awaited.
    TitleRequest::instance().viewTitleFlg = true;
    host.ChangeState(GameState::TO_TITLE);
    Run(dialogBreakConfirm->Hide());
}

void QuitDialogs::ShowRetryDialog() {
    // With one life left the purchase dialog opens, and the menu returns after it; with two the
    // player is asked to confirm. CostsLife implies a solo game, which is where
    // itemPurchaserManager exists.
    if (CostsLife(match) && GlobalData::instance().GetLifeNow() < LIVES_FOR_RETRY) {
        itemPurchaserManager->StartShowCoroutine(FADE_TIME);
    } else {
        AskForRetry(*dialogRetryConfirm);
    }
}

void QuitDialogs::ShowDailyRetireDialog() {
    AskForRetry(*dialogDailyRetireConfirm);
}

// The dialog was made when the match began, so the game's data is filled in afresh at each
// opening; the turn, for one, has moved on since.
void QuitDialogs::AskForRetry(RetryingDialog& dialog) {
    dialog.game = {.gameMode = match.gameMode,
                   .stone = match.MyColor(),
                   .aiLevel = match.aiLevelIndex,
                   .turn = match.board->turns,
                   .playCount = match.playCount,
                   .dailyDate = match.dailyDate};
    dialogs.Open(dialog);
}

void QuitDialogs::OnRetry() {
    // IsBinding is asked before AbandonGame, so that it speaks of the game being given up.
    if (match.IsBinding()) PlayEndAds::CountGame();
    host.AbandonGame();
    entrance.StartMusic(false);
    // The check comes after the game has been abandoned, so a refusal doesn't lead back to it: the
    // message's close action moves on.
    if (match.HasMonthChanged()) return RefuseRetry(*dialogRetryConfirm, MONTH_CHANGED_WIDTH, MONTH_CHANGED_HEIGHT);
    SoundManager::instance().StopBgm(FADE_TIME);
    Run(HideRetryDialogWithRetry());
}

void QuitDialogs::OnDailyRetry() {
    host.AbandonGame();
    if (match.HasMonthChanged()) {
        return RefuseRetry(*dialogDailyRetireConfirm, CommonNGUIDialog::DEFAULT_WIDTH,
                           CommonNGUIDialog::DEFAULT_HEIGHT);
    }
    SoundManager::instance().StopBgm(DAILY_RETRY_MUSIC_FADE_TIME);
    Run(HideDailyRetireConfirmDialogWithRetry());
}

Routine QuitDialogs::HideRetryDialogWithRetry() {
    // The restart waits until the dialog has gone, and the dimmer stays up until then.
    co_await dialogRetryConfirm->Hide();
    dialogs.Undim();
    host.OnClickResultRetry();
}

/// The dimmer lifts while the dialog goes.
Routine QuitDialogs::HideDailyRetireConfirmDialogWithRetry() {
    // Run starts the hiding without waiting, so the dimmer lifts alongside it. Awaiting the handle
    // then keeps the restart until the dialog has gone.
    const RoutineHandle hiding = Run(dialogDailyRetireConfirm->Hide());
    dialogs.Undim();
    co_await hiding;
    host.OnClickResultRetry();
}

void QuitDialogs::RefuseRetry(DialogOwnerBase& dialog, int width, int height) {
    Run(dialog.Hide(0));
    dialogs.Tell({.text = MONTH_CHANGED_MESSAGE,
                  .width = width,
                  .height = height,
                  .closeTime = 0,
                  .onClose = [this] {
                      // Set before moving on, so that the next step finds the game marked as given
                      // up.
                      match.retireFlg = true;
                      host.OnClickResultNext();
                  }});
}

void QuitDialogs::ShowRetireDialog() {
    dialogs.Open(*dialogRetireConfirm);
}

void QuitDialogs::OnRetire() {
    // No result is shown here: the game is abandoned and the player goes straight back.
    if (match.IsLocalFriend() || !match.IsBinding()) {
        host.AbandonGame();
        dialogs.CloseDialog();
        host.OnClickResultBack();
        return;
    }
    // A binding game must count as lost, so the player's own colour loses its discs: a black
    // player with 20 discs ends with none.
    if (match.MyColor() == GridState::BLACK) {
        match.board->ForceSetBlackZero();
    } else {
        match.board->ForceSetWhiteZero();
    }
    Retire();
}

// Also the daily dialog's way to give up, which leaves the discs on the board as they stand.
void QuitDialogs::Retire() {
    match.retireFlg = true;
    host.ChangeState(GameState::VIEW_RESULT);
}

}  // namespace luminar
