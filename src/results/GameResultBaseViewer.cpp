/*
 * Carries what result screens share: the plates, message, lives and buttons, their entry and exit,
 * and the report to the server. `Show` stores the outcome, resets the view and runs the derived
 * `StartViewScore`, which strings together steps such as `ShowPlates`, `ShowScore` and
 * `ShowResult`. `state` moves from the running show to waiting, then to `END_VIEW_SCORE` when a
 * button hands control back, and to `END` on `Hide`. Routines that outlast a wait check it before
 * going on. The colour and the winner must be set before steps that read them.
 */
#include "results/GameResultBaseViewer.h"

#include "core/GlobalData.h"
#include "core/util/ReversiUtil.h"
#include "core/util/UIMyAnchor.h"
#include "engine/Grid.h"
#include "modes/lives/ItemPurchaserManager.h"
#include "platform/widgets/Canvas.h"
#include "records/data/EventDataMaser.h"
#include "results/ResultWipe.h"
#include "ui/sound/SoundManager.h"

namespace luminar {

namespace {

constexpr Vec3 LIFE_VIEWER_POS{0, -155, 0};
/// A long message is drawn smaller rather than run to the edges of the screen.
constexpr LabelParam LABEL_MSG_PARAM{.pos = {0, -250, 0},
                                     .width = 560,
                                     .color = Constants::COLOR_MSG_FIELD_TEXT,
                                     .effect = LabelEffect::NONE,
                                     .maxLineCount = 1};
constexpr float SOUND_BGM_FADE_TIME = 4;
constexpr int STARTING_DISCS = 4;

// Functions rather than constants, because the canvas and anchor are measured at run time. This
// position lies 200 beyond the upper edge.
Vec3 OBJ_TOP_OUT_POS() {
    return {0, Canvas::Height() / 2 + 200, 0};
}

Vec3 OBJ_TOP_IN_POS() {
    return {0, UIMyAnchor::GetTopAnchorY() - ReversiUtil::GetAdjustHeightDiff(false, true) - 405, 0};
}

/// As the server numbers them.
int ResultCode(WinnerType winner) {
    // Whatever is neither `MY` nor `ENEMY`, thus a draw, becomes 3.
    return winner == WinnerType::MY ? 1 : winner == WinnerType::ENEMY ? 2 : 3;
}

}  // namespace

void GameResultBaseViewer::Init() {
    wipe = ResultWipe::Create(this);
    objTopRoot = node().CreateChild("objTopRoot");
    objResult = ResultObject::Create(objTopRoot);
    labelMsg = CommonNGUILabel::Create(this, LABEL_MSG_PARAM);
    viewerLife = LifeViewer::Create(this, true).At(LIFE_VIEWER_POS);
    buttons = ResultButtons::Create(this, Bind(this, &GameResultBaseViewer::ChangeViewResult2Board));
    connectObject = ConnectJsonObject::CreateObject(this);
}

int GameResultBaseViewer::SetDepth(int depth) {
    // From back to front: a derived viewer's `ownParts` lie over the common parts but under the
    // buttons, and the purchase dialog covers them all.
    return ChainDepth(depth, wipe, objResult, labelMsg, viewerLife, ownParts, buttons, itemPurchaserManager);
}

void GameResultBaseViewer::Show(GameOutcome ended) {
    // Ends what is left of an earlier showing. A `StartEnd` still waiting would otherwise switch
    // off the new result.
    StopAllRoutines();
    SetActive(true);
    // The outcome has to be in place before `SetStartView`, since derived viewers may already read
    // the score there.
    outcome = std::move(ended);
    handedBack = false;
    state = State::START_VIEW_SCORE;
    SetStartView();
    Run(PlayScore());
}

Routine GameResultBaseViewer::PlayScore() {
    co_await StartViewScore();
    // A button or `Hide` may have moved the state on during the show; that later state must not be
    // overwritten.
    if (state == State::START_VIEW_SCORE) state = State::WAIT_VIEW_SCORE;
}

void GameResultBaseViewer::Hide() {
    // The exchange makes a second call do nothing, so the exit runs once per showing. An inactive
    // viewer only changes its state.
    if (std::exchange(state, State::END) != State::END && active()) Run(StartEnd());
}

Routine GameResultBaseViewer::StartEnd() {
    HideAll(false);
    co_await Seconds(QUICK_TIME);
    SetActive(false);
}

void GameResultBaseViewer::HandBack(Action action) {
    // A press that comes after `Hide` does not bring the viewer back from `END`.
    if (state != State::END) state = State::END_VIEW_SCORE;
    // State and flag are settled before the action runs, so that anything it calls sees them up to
    // date.
    handedBack = true;
    action();
}

void GameResultBaseViewer::SetStartView() {
    // A slide still under way would pull the plates away from their starting place.
    MyTween::Clear(objTopRoot);
    objTopRoot->SetPosition(OBJ_TOP_OUT_POS());
    wipe->SetStartView();
    objResult->SetStartView();
    buttons->Clear();
    labelMsg->SetText("");
    SetAlphaAll(0, labelMsg, viewerLife);
}

void GameResultBaseViewer::SetColor(bool isBlack) {
    blackFlg = isBlack;
    objResult->SetColor(blackFlg);
}

void GameResultBaseViewer::SetWinner(WinnerType winner, bool perfect) {
    winnerType = winner;
    objResult->SetMarks(winner, perfect);
}

Score GameResultBaseViewer::score() const {
    // The outcome counts by colour, a `Score` by player: with 40 black and 24 white discs, a
    // player with white gets 24 to 40.
    const Score black{outcome.numBlack, outcome.numWhite};
    return blackFlg ? black : black.Reversed();
}

// The nodes come in as `Ref` by value, because a routine goes on after its caller's expression has
// ended. `SlideOut` never waits and can do with references.
Routine GameResultBaseViewer::SlideIn(Ref<Node> mover, Ref<ResultObject> plates, Vec3 pos, bool firstFlg) {
    const float time = firstFlg ? 0.5f : QUICK_TIME;
    MyTween::Add(mover, time).Move(pos, MyTween::EaseCubicOut);
    // The first time the light takes a full second, while the routine already returns after the
    // slide's half second.
    plates->FadeLight(1, firstFlg ? 1 : QUICK_TIME);
    co_await Seconds(time);
}

void GameResultBaseViewer::SlideOut(NodeOf mover, ResultObject& plates, Vec3 pos) {
    MyTween::Add(mover, QUICK_TIME).Move(pos, MyTween::EaseCubicIn);
    plates.FadeLight(0, QUICK_TIME);
}

Routine GameResultBaseViewer::ShowTopObj(bool firstFlg) {
    return SlideIn(objTopRoot, objResult, OBJ_TOP_IN_POS(), firstFlg);
}

void GameResultBaseViewer::HideTopObj() {
    SlideOut(objTopRoot, objResult, OBJ_TOP_OUT_POS());
}

Routine GameResultBaseViewer::ShowPlates() {
    // Not awaited, so the wipe is still free to run while the plates come in.
    Run(wipe->ShowFade(false));
    co_await Seconds(0.4);
    co_await ShowTopObj(true);
    co_await Seconds(0.2);
}

Routine GameResultBaseViewer::ShowScore() {
    co_await objResult->ShowOccupation(score());
    co_await Seconds(0.2);
    co_await objResult->ShowStar(score().Stars());
}

void GameResultBaseViewer::PlayResultBgm() {
    SoundManager::instance().PlayBgm(BgmType::RESULT, SOUND_BGM_FADE_TIME);
}

Routine GameResultBaseViewer::ShowResult() {
    PlayResultBgm();
    // Whatever is not a win, a draw included, gets the `LOSE` jingle.
    co_await objResult->ShowResult(winnerType, won() ? JingleType::WIN : JingleType::LOSE, true);
}

// The text is taken by value so that it outlives the wait.
Routine GameResultBaseViewer::ShowMsg(std::string msg) {
    labelMsg->SetText(msg);
    FadeAll(1, FADE_TIME, viewerLife, labelMsg);
    // An empty message still brings in the lives, but holds nothing up.
    if (!msg.empty()) co_await Seconds(FADE_TIME);
}

// Brings back only what was in use: lives that are switched off and an empty message stay hidden.
void GameResultBaseViewer::ShowCentor() {
    if (viewerLife->active()) viewerLife->Fade(1, QUICK_TIME);
    if (!labelMsg->text().empty()) labelMsg->Fade(1, QUICK_TIME);
}

void GameResultBaseViewer::HideCentor() {
    labelMsg->Fade(0, QUICK_TIME);
    if (viewerLife->active()) viewerLife->Fade(0, QUICK_TIME);
}

void GameResultBaseViewer::HideAll(bool quickFlg) {
    HideMainButton();
    HideAllButButtons(quickFlg);
}

void GameResultBaseViewer::HideAllButButtons(bool quickFlg) {
    wipe->HideFade(quickFlg);
    HideTopObj();
    HideCentor();
}

Routine GameResultBaseViewer::ChangeViewResult2Board() {
    HideAll(true);
    co_await Seconds(QUICK_TIME);
    // The game's controller receives the way back as a callback, and the result stays hidden until
    // it is called.
    controllerGame.onCheck(Bind(this, &GameResultBaseViewer::ChangeViewBoard2Result));
}

Routine GameResultBaseViewer::ChangeViewBoard2Result() {
    // The result may have been hidden for good while the board was on view.
    if (state == State::END) co_return;
    Run(wipe->ShowFade(true));
    Run(ShowTopObj(false));
    ShowCentor();
    // The marks return without a jingle, as this result has been announced already.
    Run(objResult->ShowResult(winnerType, JingleType::NONE, false));
    // As long as the slide takes, so the buttons appear once the plates are in place.
    co_await Seconds(QUICK_TIME);
    co_await buttons->ShowMainButton();
}

RequestForm GameResultBaseViewer::ReportForm(Score reported, const RequestForm& head, const RequestForm& middle,
                                             const RequestForm& tail) const {
    // `reported` is seen from the player's side and is turned back to colours here. A player with
    // white reporting 24 to 40 sends 40 black and 24 white, and 40 + 24 - 4 = 60 turns.
    const Score black = blackFlg ? reported : reported.Reversed();
    RequestForm form = head;
    form.Set({
        {CSK_STONE, blackFlg ? GridState::BLACK : GridState::WHITE},
        {CSK_BLACK_NUMBER, black.my},
        {CSK_WHITE_NUMBER, black.enemy},
        {CSK_TURN, black.my + black.enemy - STARTING_DISCS},
        {CSK_PLAY_TIME, static_cast<int>(outcome.playTime)},
    });
    form.Set(middle);
    // Taken from the reported score rather than from `winnerType`, so the code agrees with the
    // disc counts sent beside it.
    form.Set(CSK_RESULT, ResultCode(reported.Winner()));
    form.Set(tail);
    if (outcome.history) form.Set(CSK_HISTORY, *outcome.history);
    return form;
}

bool GameResultBaseViewer::IsLifeFree() {
    return EventDataMaser::instanse().CheckLifeFreeEvent();
}

void GameResultBaseViewer::CreateItemPurchaser() {
    // Created beside this viewer, not under it, so that it stays visible when `OnClickRetry`
    // switches the viewer off.
    itemPurchaserManager = ItemPurchaserManager::Create(node().parent(), ItemPurchaserDialogType::RETRY_LIFE_ONE, true);
    // The result returns after the purchase dialog unless it has been hidden meanwhile.
    itemPurchaserManager->OnFinish = Bind(this, [this] { SetActive(state != State::END); });
}

// `CreateItemPurchaser` must have run before, as the path without lives uses its manager.
void GameResultBaseViewer::OnClickRetry() {
    if (IsLifeFree() || GlobalData::instance().GetLifeNow() > 0) return Retry();
    itemPurchaserManager->Show();
    // Made clickable again before the viewer goes, so that retry works once the viewer is back.
    buttonRetry->SetClickActionEnable(true);
    SetActive(false);
}

}  // namespace luminar
