/*
 * Shows one game twice, once for each player on a shared device: `objResult` from black's side and
 * `objEnemyResult`, turned half round, from white's. The two sets of plates enter from opposite
 * edges and are filled side by side, white's with the reversed score. The game is then reported
 * once, from black's side, and the buttons come last.
 */
#include "results/GameResultOfflineFriendViewer.h"

#include "match/data/BreakPlayData.h"
#include "platform/widgets/Canvas.h"

namespace luminar {

namespace {

constexpr Vec3 RESULT_MY_IN_POS{0, -135, 0};
constexpr Vec3 RESULT_ENEMY_IN_POS{0, 340, 0};

// A function, as the canvas width is known only at run time. Each set waits one full width away,
// black's to the left and white's to the right.
Vec3 RESULT_MY_OUT_POS() {
    return RESULT_MY_IN_POS - Vec3(Canvas::Width(), 0, 0);
}

Vec3 RESULT_ENEMY_OUT_POS() {
    return RESULT_ENEMY_IN_POS + Vec3(Canvas::Width(), 0, 0);
}

void ShowPlayers(const ResultObject::Plate& first, const ResultObject::Plate& second) {
    using namespace Constants;
    first.SetComputer(GetNpcIconType(NPC_DEFAULT_LOCAL_FRIEND_1_ICON_INDEX), NPC_DEFAULT_LOCAL_FRIEND_1_NAME);
    second.SetComputer(GetNpcIconType(NPC_DEFAULT_LOCAL_FRIEND_2_ICON_INDEX), NPC_DEFAULT_LOCAL_FRIEND_2_NAME);
}

}  // namespace

void GameResultOfflineFriendViewer::Init() {
    GameResultBaseViewer::Init();
    viewerLife->SetActive(false);
    // Taken out of the common root, so that each set of plates can slide on its own.
    objResult->node().SetParent(&node());
    ShowPlayers(objResult->my, objResult->enemy);

    objEnemyResult = ResultObject::Create(this);
    objEnemyResult->node().SetEulerAngles({0, 0, 180});
    objEnemyResult->SetColor(false);
    // The names are swapped: on this set `my` is white, the second player.
    ShowPlayers(objEnemyResult->enemy, objEnemyResult->my);
    ownParts.emplace_back(objEnemyResult);

    buttonBack = buttons->Add(ResultButtons::Type::BACK, Bind(this, [this] { HandBack(controllerGame.onBack); }));
    // Bound to `Retry` and not to `OnClickRetry`, so no life is asked for and no
    // `CreateItemPurchaser` is needed.
    buttonRetry = buttons->Add(ResultButtons::Type::RETRY, Bind(this, &GameResultOfflineFriendViewer::Retry));
}

void GameResultOfflineFriendViewer::SetStartView() {
    GameResultBaseViewer::SetStartView();
    objEnemyResult->SetStartView();
    // The viewer is used again after each game, so tweens left from the last one are cleared, or
    // they could go on moving the plates.
    MyTween::Clear(objResult->At(RESULT_MY_OUT_POS()));
    MyTween::Clear(objEnemyResult->At(RESULT_ENEMY_OUT_POS()));

    // At 40 to 0 black's plates get a perfect win, while white's get the reversed winner and no
    // perfect mark, as `numBlack` is not 0.
    SetWinner(score().Winner(), outcome.numWhite == 0);
    objEnemyResult->SetMarks(score().Reversed().Winner(), outcome.numBlack == 0);
}

Routine GameResultOfflineFriendViewer::ShowTopObj(bool firstFlg) {
    // Started without waiting, so that both sets slide in together.
    Run(SlideIn(objEnemyResult->node(), objEnemyResult, RESULT_ENEMY_IN_POS, firstFlg));
    co_await SlideIn(objResult->node(), objResult, RESULT_MY_IN_POS, firstFlg);
}

void GameResultOfflineFriendViewer::HideTopObj() {
    SlideOut(objResult, objResult, RESULT_MY_OUT_POS());
    SlideOut(objEnemyResult, objEnemyResult, RESULT_ENEMY_OUT_POS());
}

Routine GameResultOfflineFriendViewer::StartViewScore() {
    const Score black = score();
    const Score white = black.Reversed();
    co_await ShowPlates();

    Run(objEnemyResult->ShowOccupation(white));
    co_await objResult->ShowOccupation(black);
    co_await Seconds(0.2);
    // The handle is kept because the two sides may have different numbers of stars; both must be
    // done before the result comes.
    const RoutineHandle whiteStars = Run(objEnemyResult->ShowStar(white.Stars()));
    co_await objResult->ShowStar(black.Stars());
    co_await whiteStars;

    // Somebody here has won, unless it is a draw; one jingle serves both.
    PlayResultBgm();
    const JingleType jingle = winnerType == WinnerType::DRAW ? JingleType::LOSE : JingleType::WIN;
    Run(objEnemyResult->ShowResult(white.Winner(), jingle, true));
    // `NONE` keeps the jingle from sounding a second time.
    co_await objResult->ShowResult(winnerType, JingleType::NONE, true);

    co_await connectObject->Request(ConnectType::END_GAME_LOCAL,
                                    ReportForm(black, {{CSK_PLAY_COUNT, outcome.playCount}}));
    // Only after the report, so the kept game remains until the request has been waited for.
    BreakPlayData::instanse().Clear();
    controllerGame.setPlayCount();
    buttons->Arrange(buttonRetry, buttonBack);
    co_await buttons->ShowMainButton();
}

}  // namespace luminar
