/*
 * Runs the screen as a state machine: ChangeState starts the routine of a state, and the routine
 * moves on to the next state when it is done. Open builds the screen, LoadFriendList fills it, and
 * WAIT is the only state that accepts taps. A tap on a row stores the target and opens a question,
 * whose answer leads to Send or back to WAIT. Leave clears the game's data and loads the lobby.
 */
#include "friends/request/RequestController.h"

#include "ads/AdManagerReversi.h"
#include "client/ConnectJsonObject.h"
#include "client/TransitionController.h"
#include "core/GlobalData.h"
#include "core/user/UserData.h"
#include "core/user/UserRecord.h"
#include "core/util/ReversiUtil.h"
#include "core/util/UIMyAnchor.h"
#include "friends/block/BlockConfirmDialog.h"
#include "friends/request/RequestConfirmDialog.h"
#include "friends/request/RequestInfoViewer.h"
#include "friends/request/RequestListViewer.h"
#include "online/data/GameBattleSaveData.h"
#include "ui/buttons/CommonNGUIButtonBottom.h"
#include "ui/dialogs/ConnectDialog.h"
#include "ui/sound/SoundManager.h"

namespace luminar {

namespace {

using enum RequestController::State;

constexpr int VIEWER_LIST_Y = -80;

// These two stand clear of the banner along the bottom.
constexpr Vec3 BUTTON_2_LOBBY_POS = CommonNGUIButtonBottom::POS_CENTOR + Vec3{0, 100, 0};

/// Counts a game towards an advert that comes every `games` games, and tells whether its turn has come. One that is not
/// `available` keeps its turn.
bool CountTowardsAd(ParamKey<int> counter, int games, bool available) {
    const int count = UserData::instance().GetParam(counter) + 1;
    // With `games` at 3, the third game is due and the count returns to 0. If no advert is
    // available then, 3 is stored, and the next game counts 4 and is due once there is one. A
    // setting of 0 or less is never due, though the count still grows.
    const bool due = games > 0 && count >= games && available;
    UserData::instance().SetParam(counter, due ? 0 : count);
    return due;
}

}  // namespace

void RequestController::ChangeState(State next) {
    // Nothing is there to touch before the screen is built.
    if (next != INIT) SetHitEnabled(next == WAIT);
    switch (next) {
    case INIT: Run(Open()); break;
    case WAIT: break;
    case VIEW_MESSAGE: ShowPreparedMessage(); break;
    case CONNECT_GET_FRIEND_LIST: Run(LoadFriendList()); break;
    case CONNECT_REQUEST: Run(Send(ConnectType::REQUEST_FRIEND)); break;
    case CONNECT_BLOCK: Run(Send(ConnectType::BLOCK_USER)); break;
    case TO_LOBBY: Run(Leave()); break;
    }
}

void RequestController::SetHitEnabled(bool enabled) {
    viewerList->SetHitEnabled(enabled);
    button2Lobby->SetClickActionEnable(enabled);
}

// The message has to be prepared before VIEW_MESSAGE, which only shows what is ready. Closing it
// leads back to WAIT.
void RequestController::Tell(std::string_view text) {
    PrepareMessage(text, GoTo(WAIT));
    ChangeState(VIEW_MESSAGE);
}

Routine RequestController::Open() {
    using ParamType = GameBattleSaveData::ParamType;
    GameBattleSaveData& battles = GameBattleSaveData::instance();
    opponents = battles.GetParam(ParamType::REQUEST_VIEW_USER_ID_LIST);
    // Points are passed on only after a ranked game; otherwise the plate gets no value, which
    // differs from a score of 0.
    const bool ranked = GlobalData::instance().gameMode == GameMode::ONLINE_RANKING;
    CreateViews(ranked ? std::optional(battles.GetParam(ParamType::TOURNAMENT_GET_VIEW_POINT)) : std::nullopt);
    // Must follow the reading of the opponents and the points, as both come from the data cleared
    // here.
    battles.ClearOneGameViewInfo();
    CreateDialogs();
    // ChangeState leaves touch alone for INIT, so it is turned off here, once the list and the
    // button exist.
    SetHitEnabled(false);

    SoundManager::instance().PlayBgm(BgmType::ALL);
    co_await Uncover();
    AdManagerReversi::instance().SetVisibleBunnerVelmora(true);
    ChangeState(CONNECT_GET_FRIEND_LIST);
}

void RequestController::CreateViews(std::optional<int> rankingPoints) {
    const int depth = CreateFrame(Header::CaptionType::REQUEST);
    RequestInfoViewer::Create(panelCenter, rankingPoints).At(InfoPos()).AtDepth(depth);

    const int listHeight = RequestListViewer::DEFAULT_HEIGHT + ReversiUtil::GetAdjustHeightDiff(true, false);
    viewerList =
        RequestListViewer::Create(panelCenter, panelCenter->depth + 1, listHeight,
                                  Bind(this, &RequestController::OnRequest), Bind(this, &RequestController::OnBlock))
            .At({0, VIEWER_LIST_Y + UIMyAnchor::GetAnchorCentorGap(true), 0})
            .AtDepth(depth);
    // The rows appear at once with whatever is known of the users; LoadFriendList sets them again
    // after the profiles have been fetched.
    viewerList->SetUsers(opponents);
    button2Lobby = CommonNGUIButtonBottom::Create(panelBottom, TextIndex::BOTTOM_LOBBY, SeType::SELECT_1,
                                                  BUTTON_2_LOBBY_POS, GoTo(TO_LOBBY));
}

void RequestController::CreateDialogs() {
    const auto answer = [this](State next) { return Bind(this, &RequestController::Answer, next); };
    // Confirmed is asked when YES is tapped, so it sees the type set for the question on view, not
    // the one at creation.
    const auto onYes = Bind(this, [this] { Run(Answer(Confirmed())); });
    dialogConfirmDialog = CreateDialog<RequestConfirmDialog>(onYes, answer(WAIT));
    CreateBlockConfirm(answer(CONNECT_BLOCK), answer(WAIT));
}

Routine RequestController::LoadFriendList() {
    co_await AwaitDim();
    // Not while the screen is built: the question after a lost connection would lie unseen under the cover.
    co_await FetchProfiles(opponents);
    co_await connectObject->Request(ConnectType::GET_FLIEND_LIST);
    // Comes before the error check, so the rows are renewed even when the request has failed.
    viewerList->SetUsers(opponents);
    if (connectObject->errorFlg) co_return Tell(TEXT_ERROR);

    fadeObj->Undim();
    co_await Seconds(FADE_TIME);
    ChangeState(WAIT);
}

void RequestController::OnRequest(std::string userId) {
    // Stored before the question opens, because the states that follow carry no user id.
    targetUserId = std::move(userId);
    dialogConfirmDialog->SetType(RequestConfirmDialog::Type::REQUEST);
    Run(OpenDialog(dialogConfirmDialog));
}

void RequestController::OnBlock(std::string userId) {
    targetUserId = std::move(userId);
    // Without a block question to show, the player gets a message instead, and no request is sent.
    if (!ShowBlockConfirm()) Tell(TEXT_NO_PLAYER);
}

RequestController::State RequestController::Confirmed() const {
    return dialogConfirmDialog->type() == RequestConfirmDialog::Type::BLOCK ? CONNECT_BLOCK : CONNECT_REQUEST;
}

Routine RequestController::Answer(State next) {
    // Two dialogs share this routine. The friend question is recognised by being shown, so this
    // has to be read before anything is hidden.
    const bool asksFriend = dialogConfirmDialog->showFlg();
    co_await HideDialog(asksFriend ? Ref<CommonNGUIDialog>(dialogConfirmDialog) : blockConfirmDialog, next != WAIT);
    ChangeState(next);
}

Routine RequestController::Send(ConnectType type) {
    co_await ChangeRelation(type, GoTo(WAIT));
    // Rows choose between buttons and mark from the friend data, so they are refreshed after the
    // change and before the message appears.
    viewerList->RefreshContainer();
    ChangeState(VIEW_MESSAGE);
}

Routine RequestController::Leave() {
    AdManagerReversi& ads = AdManagerReversi::instance();
    ads.SetVisibleBunnerVelmora(false);
    fadeObj->Dim();
    // The user data are cleared only after the cover has been awaited.
    co_await Cover();
    GlobalData::instance().ClearUserInfo();
    UserRecord::instanse().DeleteOtherData();

    using SaveType = UserData::SaveType;
    const ServerConstantsData& pace = GlobalData::instance().serverConstantsData;
    const bool interstitial = CountTowardsAd(SaveType::PLAY_END_INTERSTITIAL_CNT, pace.playEndInterAdCount, true);
    if (interstitial) co_await ads.ReadyInterstitial();
    // Each kind of advert has its own counter, so both can fall due on the same departure. Whether
    // a movie is ready is asked only after any wait for the interstitial.
    const bool movie = CountTowardsAd(SaveType::PLAY_END_AD_MOVIE_CNT, pace.playEndMovieAdCount, ads.IsReadyMovie());
    TransitionController::LoadLevel(Constants::SCENE_NAME_LOBBY, interstitial, movie);
}

}  // namespace luminar
