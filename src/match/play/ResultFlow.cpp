/*
 * Ends a game and leads on from it. StartViewResult builds a GameOutcome from the final board,
 * lets the daily pieces, the history and the online settlement add to it in that order, and moves
 * it into the result screen. The button handlers then choose a path by mode: the lobby or a
 * rematch online, the ready screen, the collection or a new game offline. Screens are swapped
 * under a full cover in ReturnToReady.
 */
#include "match/play/ResultFlow.h"

#include "ads/AdManagerReversi.h"
#include "ads/PlayEndAds.h"
#include "base/Log.h"
#include "core/GlobalData.h"
#include "match/online/OnlineStart.h"
#include "match/online/Rematch.h"
#include "match/online/RoomMembers.h"
#include "match/play/DailyPieces.h"
#include "match/play/MatchSetUp.h"
#include "match/screen/MatchDialogs.h"
#include "match/screen/MatchScreen.h"
#include "matchview/bars/GameBottomObject.h"
#include "matchview/bars/GameTopObject.h"
#include "matchview/replay/GameRecordHistoryViewer.h"
#include "modes/ready/GameReadyManager.h"
#include "results/GameResultManager.h"
#include "ui/screen/AllFadeObject.h"
#include "ui/sound/SoundManager.h"

namespace luminar {

namespace {

constexpr float MUSIC_FADE_OUT_TIME = 3;
constexpr float MENU_MUSIC_FADE_TIME = 0.75f;
constexpr float UNCOVER_DELAY = 0.2f;
constexpr float STAMP_TILE_DELAY = 0.05f;
// A refusal closes by itself after this many seconds, or earlier on a tap.
constexpr float REFUSAL_HIDE_TIME = 2;

}  // namespace

void ResultFlow::StartViewResult() {
    match.playerEntoryFlg = false;
    match.canUpdateFlg = true;
    SoundManager::instance().StopBgm(MUSIC_FADE_OUT_TIME);
    // Messages still queued are dropped without their onClose, so a late pass message cannot
    // change the state under the result.
    dialogs.CloseDialog();

    // Copies the retry count before the next line resets it; the other way round the outcome would
    // hold 0.
    GameOutcome outcome = MakeOutcome();
    match.retry = 0;
    if (match.gameMode == GameMode::DAILY) {
        // A lead of 0 is passed on as false, the same as a loss. The won pieces must be in the
        // outcome before AddToHistory, which records their number.
        DailyPieces::Settlement settlement = pieces.Settle(match.board->GetLead(match.MyColor()) > 0);
        outcome.getPieceList = std::move(settlement.won);
        outcome.hasPieceList = std::move(settlement.owned);
    }
    // Spectators add nothing to the history, and neither does a game with retireFlg set.
    const bool tookPart = match.IsSolo() || (match.onlineFlg() && OnlinePlay::IsBattlePlayer());
    if (tookPart && !match.retireFlg) AddToHistory(outcome);
    // Online games are counted in SettleOnline, where it depends on who played.
    if (match.IsSolo()) PlayEndAds::CountGame();

    // OnClickResultCheck only shows this viewer, so its data and position have to be set by now.
    screen.viewerRecordHistory->SetData(*match.board, screen.boardObj,
                                        screen.objBottom->stoneColor() == GridState::WHITE);
    screen.viewerRecordHistory->SetPos(match.gameMode);
    if (match.onlineFlg()) SettleOnline(outcome);
    screen.HideBars();
    // The outcome is moved away here, so whatever adds to it must run earlier.
    screen.managerResult->Show(std::move(outcome));
}

GameOutcome ResultFlow::MakeOutcome() const {
    return {.numBlack = match.board->GetDiskNum(GridState::BLACK),
            .numWhite = match.board->GetDiskNum(GridState::WHITE),
            .retireFlg = match.retireFlg,
            .turn = match.board->turns,
            .playTime = match.playTime,
            .retry = match.retry,
            .playCount = match.playCount};
}

void ResultFlow::AddToHistory(GameOutcome& outcome) const {
    GameHistoryData& history = GameHistoryData::instance();
    // The id stored is the top bar's user id online, and otherwise the computer's level index as
    // text: level 3 becomes "3".
    history.AddData(match.gameMode, *match.board, std::ssize(outcome.getPieceList), screen.objTop->GetUserName(),
                    match.onlineFlg() ? screen.objTop->userId() : std::to_string(match.aiLevelIndex),
                    match.MyColor() == GridState::BLACK);
    history.Save();
    outcome.history = history.OnReadServerData();
}

void ResultFlow::SettleOnline(GameOutcome& outcome) {
    host.online().start.SendPlayerCustomProperties();
    if (!match.IsAmongFriends() && match.onlineNpcPlayFlg) {
        // The winner of an interrupted game stays, and waits for an opponent.
        const bool won = match.board->GetLead(match.MyColor()) > 0;
        // After a loss, or in a game that only filled the wait, the room's properties stay as they
        // are. This branch counts no game towards the adverts.
        if (won && !match.IsWaitingGame()) host.online().members.InitOnlineRoomCustomProperties();
    } else if (OnlinePlay::IsBattlePlayer()) {
        PlayEndAds::CountGame();
    }

    // The share of time used is a percentage: 30 seconds out of 120 give 30 * 100 / 120 = 25. The
    // names are read by colour before ClearInfo runs on both bars.
    const OnlineCounters& counters = match.counters;
    outcome.playerNameBlack = screen.BarOf(GridState::BLACK).GetUserName();
    outcome.playerNameWhite = screen.BarOf(GridState::WHITE).GetUserName();
    // Spectators, and players without a limit, have no time to take a share of.
    if (counters.thinkingTimeMax > 0) outcome.thinkingTime = counters.thinkingTime * 100 / counters.thinkingTimeMax;
    outcome.thinkingTimeLimitCounter = counters.thinkingTimeLimitCounter;
    outcome.stampCounter = counters.stampCounter;
    outcome.stampOverCounter = counters.stampOverCounter;

    screen.objTop->ClearInfo();
    screen.objBottom->ClearInfo();
    // Both are started without waiting, so the result screen does not wait for the stamps to fade.
    Run(screen.objBottom->CloseStamp(FADE_TIME, STAMP_TILE_DELAY, true));
    Run(screen.objBottom->CloseStampCover(FADE_TIME));
}

void ResultFlow::OnClickResultNext() {
    if (!match.IsSolo()) {
        if (match.IsLocalFriend()) Log::Debug("OnClickResultNext error GameMode:{}", static_cast<int>(match.gameMode));
        return;
    }
    // A daily game with a collection id set leads to the collection; other solo games return to
    // the ready screen.
    if (match.gameMode == GameMode::DAILY &&
        GlobalData::instance().getPieceCollectionId != Constants::COLLECTION_NONE_ID) {
        AdManagerReversi::instance().SetVisibleBunnerVelmora(false);
        host.ChangeState(GameState::TO_COLLECTION);
    } else {
        Run(ReturnToReady());
    }
}

void ResultFlow::OnClickResultBack() {
    if (match.onlineFlg()) return host.ChangeState(GameState::TO_LOBBY);
    // A finished game between friends takes its interrupted-game record with it. For solo games
    // this handler leaves the record alone.
    if (match.IsLocalFriend()) BreakPlayData::instanse().Clear();
    Run(ReturnToReady());
}

Routine ResultFlow::ReturnToReady() {
    CommonNGUISprite& cover = AllFadeObject::instance().spFade;
    SoundManager::instance().PlayBgm(BgmType::ALL, MENU_MUSIC_FADE_TIME);
    screen.managerResult->Hide();
    cover.Fade(1, FADE_TIME);
    co_await Seconds(FADE_TIME);

    // By now the cover is opaque, so the change from game to ready screen goes unseen. Without the
    // wait above, the bars would vanish in plain view.
    screen.HideBars();
    // This ends even when no advert could be had, so the cover is sure to lift again.
    co_await PlayEndAds::ShowInterstancilMovie();
    screen.managerReady->Show();
    // As when the scene opens: a press through the lifting cover must count.
    host.ChangeState(GameState::READY);
    cover.Fade(1, 0, FADE_TIME, UNCOVER_DELAY);
}

void ResultFlow::OnClickResultRetry() {
    if (match.onlineFlg()) return RetryOnline();
    screen.managerResult->Hide();
    setUp.RestartOfflineGame();
}

void ResultFlow::RetryOnline() {
    match.SetInitOnlineData();
    if (match.gameMode == GameMode::ONLINE_RANKING) {
        dialogs.Tell({.text = "トーナメントでは\n再戦出来ません。", .hideTime = REFUSAL_HIDE_TIME});
    } else if (match.onlineRetryCanFlg) {
        screen.managerResult->HideLoseButton();
        Run(host.online().rematch.ConnectRematchPhotonRoom());
    } else {
        // The lobby follows when the message has closed, after a tap or 2 seconds, not at once.
        dialogs.Tell({.text = "再戦できませんでした。\n\nロビーに戻ります。",
                      .hideTime = REFUSAL_HIDE_TIME,
                      .onClose = [this] { host.ChangeState(GameState::TO_LOBBY); }});
    }
}

void ResultFlow::OnClickResultCheck(Action onBack) {
    screen.viewerRecordHistory->SetBackAction(std::move(onBack));
    screen.viewerRecordHistory->Show();
}

}  // namespace luminar
