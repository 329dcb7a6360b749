#include "results/GameResultOnlineViewer.h"

#include "base/Text.h"
#include "core/GlobalData.h"
#include "core/user/UserData.h"
#include "core/user/UserRecord.h"
#include "match/data/BreakPlayData.h"
#include "online/data/GameBattleSaveData.h"
#include "online/data/GameType.h"
#include "online/session/PhotonGameManager.h"
#include "online/session/RPCManager.h"
#include "ui/sound/SoundManager.h"

namespace luminar {

namespace {

/// Over everything on the screen, as the request's own spinner is.
constexpr int SPINNER_DEPTH = 9999;

GameMode Mode() {
    return GlobalData::instance().gameMode;
}

bool IsFriendRoom() {
    return Mode() == GameMode::ONLINE_FRIEND || Mode() == GameMode::ONLINE_PASSWORD;
}

/// Only games with strangers make one.
int WinningStreak() {
    if (IsFriendRoom()) return 0;
    using enum UserRecord::DATA_TYPE;
    const auto type = Mode() == GameMode::ONLINE_RANKING ? ONLINE_TOURNAMENT : ONLINE_FREE;
    return UserRecord::instanse().GetData(UserData::OwnId(), type).seq_now;
}

void ShowPlayer(const ResultObject::Plate& plate, const std::string& userId, const std::string& name) {
    if (userId == Constants::NPC_USER_ID) return plate.SetComputer(NpcIconType::MAN_1, name);
    plate.icon->SetIcon(userId);
    plate.labelName->SetText(name);
}

}  // namespace

void GameResultOnlineViewer::Init() {
    GameResultBaseViewer::Init();
    using Type = ResultButtons::Type;
    buttonNext =
        buttons->Add(IsFriendRoom() ? Type::LEAVE : Type::NEXT, Bind(this, [this] { controllerGame.onBack(); }));
    buttonRetry = buttons->Add(Type::RETRY, Bind(this, &GameResultOnlineViewer::OnClickRetry));
    buttonRetry->SetContinuClick(true);
    CreateItemPurchaser();
    spinner = ConnectDialog::CreateHidden(this).AtDepth(SPINNER_DEPTH);
    connectObject->SetDisplay(*spinner);
}

void GameResultOnlineViewer::SetStartView() {
    GameResultBaseViewer::SetStartView();
    // Who has dropped out of the room has no record there, but the game's ids still say whether he played.
    const GamePlayer own = RPCManager::instance().pgm().MyPlayerData();
    const bool seated = UserData::IsOwnId(setUp.userIdBlack) || UserData::IsOwnId(setUp.userIdWhite);
    playerFlg = own ? own->isPlayer() : seated;

    SetColor(!playerFlg || UserData::IsOwnId(setUp.userIdBlack));
    ShowPlayer(blackFlg ? objResult->my : objResult->enemy, setUp.userIdBlack, outcome.playerNameBlack);
    ShowPlayer(blackFlg ? objResult->enemy : objResult->my, setUp.userIdWhite, outcome.playerNameWhite);
    SetWinner(score().Winner(), score().IsPerfect());
}

Routine GameResultOnlineViewer::StartViewScore() {
    // Told and put behind the player before any of it is shown, as he may close the game on this screen: a game kept
    // to be resumed would be offered again, and a win booked as lost. A loss is paid for as the room is left, or at
    // the next start of an online game. The screen shows the spinner only if the answer is late.
    std::optional<Until> report;
    if (Reports()) report = SetConnectObject();
    if (report || won()) BreakPlayData::instanse().Clear();

    co_await ShowPlates();
    if (playerFlg && Mode() == GameMode::ONLINE_RANKING) AddTournamentPoints();
    co_await ShowScore();
    co_await ShowResult();
    co_await Seconds(0.2);

    const bool spendsLife = SpendsLife();
    co_await ShowMsg(Message());
    if (report) co_await AwaitReport(*report);
    OfferStreak();
    if (spendsLife) {
        co_await Seconds(0.5);
        co_await viewerLife->UseLifeAnimetion();
    }
    controllerGame.setPlayCount();
    co_await Seconds(0.3);
    HandBack({});
}

void GameResultOnlineViewer::AddTournamentPoints() const {
    constexpr auto POINTS = GameBattleSaveData::ParamType::TOURNAMENT_GET_VIEW_POINT;
    GameBattleSaveData& record = GameBattleSaveData::instance();
    record.SetParam(POINTS, record.GetParam(POINTS) + score().Percent());
    record.Save();
}

bool GameResultOnlineViewer::SpendsLife() const {
    return playerFlg && !setUp.waitNpcPlayFlg && !won() && !IsLifeFree();
}

std::string GameResultOnlineViewer::Message() const {
    if (setUp.waitNpcPlayFlg) return "コンピュータ戦ではライフは消費されません";
    if (!playerFlg) return outcome.retireFlg ? "プレイヤーが投了しました。" : "";
    if (won()) return outcome.retireFlg ? "対戦相手が投了しました。" : LABEL_MSG_WIN_LIFE;
    return IsLifeFree() ? LABEL_MSG_FREE_PLAY_LIFE : LABEL_MSG_LOSE_LIFE;
}

/// A spectator has nothing to report, nor a game against the computer while the room waits; the player who resigned
/// has told the server already.
bool GameResultOnlineViewer::Reports() const {
    return playerFlg && !setUp.waitNpcPlayFlg && (won() || !outcome.retireFlg);
}

Routine GameResultOnlineViewer::AwaitReport(Until report) {
    if (!connectObject->isDone) Run(spinner->Show(FADE_TIME));
    co_await report;
}

Until GameResultOnlineViewer::SetConnectObject() {
    const RequestForm head{{CSK_GAME_TYPE, ServerGameType(Mode())}, {CSK_PLAY_COUNT, outcome.playCount}};
    const RequestForm middle{
        {CSK_RATE_TIME_ALL, outcome.thinkingTime},
        {CSK_NUM_AUTO_TURN, outcome.thinkingTimeLimitCounter},
        {CSK_NUM_STAMP_ALL, outcome.stampCounter},
        {CSK_NUM_STAMP_TURN, outcome.stampOverCounter},
    };
    // The spinner may also have come with a retry that the player asked for.
    return connectObject->Request(ConnectType::END_GAME_ONLINE, ReportForm(score(), head, middle), Bind(this, [this] {
                                      if (spinner->active()) spinner->StartHide(FADE_TIME);
                                  }));
}

void GameResultOnlineViewer::OfferStreak() {
    const int streak = WinningStreak();
    const int border = GlobalData::instance().serverConstantsData.canRetryBorderLine;
    if (streak < border || border < 2) return;
    buttons->OfferShare("対戦お疲れ様でした。\n連勝数を自慢しましょう！",
                        Format("{0}で{1}連勝したよ。", Constants::GAME_MODE_NAME(Mode()), streak));
}

Routine GameResultOnlineViewer::ShowLoseButton() {
    viewerLife->Fade(1, FADE_TIME);
    co_await Seconds(FADE_TIME);
    if (IsFriendRoom()) {
        buttons->Arrange(buttonRetry, buttonNext);
    } else {
        buttons->Arrange(buttonNext, Mode() == GameMode::ONLINE_RANKING ? nullptr : buttonRetry);
    }
    co_await buttons->ShowMainButton();
}

void GameResultOnlineViewer::HideLoseButton() {
    buttons->HideMainButton({.easing = MyTween::EaseCircOut, .delay = 0});
}

void GameResultOnlineViewer::HideMainButton() {
    buttons->HideMainButton({.easing = MyTween::EaseCircOut, .withShare = false});
}

/// Before a next game the controller has slid the buttons away (`HideLoseButton`); they leave with the screen.
Routine GameResultOnlineViewer::StartEnd() {
    HideAllButButtons(false);
    co_await Seconds(QUICK_TIME);
    SoundManager::instance().StopBgm(3);
    SetActive(false);
}

}  // namespace luminar
