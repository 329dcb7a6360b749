/*
 * Runs the friend screen as a state machine: ChangeState stores a state and starts its step, and
 * that step or a dialog's button calls ChangeState again. Opening builds the views and dialogs,
 * loads the list, greets the player and comes to rest in WAIT, from where an icon or the search
 * button leads on. targetUserId carries the chosen user from a tap, a search or a stored request
 * through the dialogs to the request that is sent. Messages are prepared first and shown by
 * entering VIEW_MESSAGE.
 */
#include "friends/FriendController.h"

#include "base/EnumName.h"
#include "base/Text.h"
#include "client/ConnectJsonObject.h"
#include "client/TransitionController.h"
#include "core/GlobalData.h"
#include "core/user/UserData.h"
#include "core/util/ReversiUtil.h"
#include "core/util/UIMyAnchor.h"
#include "friends/InvitationDialog.h"
#include "friends/block/BlockConfirmDialog.h"
#include "friends/block/BlockReleaseConfirmDialog.h"
#include "friends/data/FriendDataManager.h"
#include "friends/data/FriendSaveData.h"
#include "friends/dialogs/FriendReleaseConfirmDialog.h"
#include "friends/dialogs/FriendReserveDialog.h"
#include "friends/dialogs/FriendSearchDialog.h"
#include "friends/list/FriendInfoViewer.h"
#include "friends/list/FriendListViewer.h"
#include "online/data/GameBattleSaveData.h"
#include "platform/Application.h"
#include "platform/widgets/Canvas.h"
#include "title/data/TitleRequest.h"
#include "ui/buttons/CommonNGUIButtonBottom.h"
#include "ui/sound/SoundManager.h"

namespace luminar {

namespace {

using enum FriendController::State;
using CardType = FriendUserInfoDialog::Type;

constexpr Vec3 VIEWER_LIST_POS{0, -140, 0};
constexpr LabelParam LABEL_DEBUG_PARAM{.pivot = Pivot::TOP_LEFT, .width = 640};

// Blocking outranks friendship: a blocked user whose friendState is OK still gets BLOCK. REQUESTED
// would fall through to NONE, but ShowUserInfo sends an unblocked user in that state to the
// reserve dialog before it asks for a card type.
CardType CardTypeOf(const UserSummary& user) {
    if (user.blocked) return CardType::BLOCK;
    if (user.friendState == FriendState::REQUEST) return CardType::REQUEST;
    return user.friendState == FriendState::OK ? CardType::FRIEND : CardType::NONE;
}

}  // namespace

// Old and new state are not compared, so entering the state already held runs its step again.
void FriendController::ChangeState(State next) {
    // The back button works while the screen is still opening, and nothing may follow it.
    if (state == TO_TITLE) return;
    state = next;
    Run(StartState());
    // This prints the member and not `next`, because a step may itself have changed the state by
    // now, as ShowReserve does when it falls back to WAIT. The label exists only in debug builds,
    // hence the check.
    if (labelDebug) labelDebug->SetText("state:" + EnumName(state));
}

Routine FriendController::StartState() {
    // There is a case for every state and no default, so a new state without a case here would be
    // entered and do nothing. It must also be added to the described enum in the header, from
    // which the debug label takes its names.
    switch (state) {
    case INIT: co_await Open(); break;
    case WAIT: break;
    case VIEW_MESSAGE: ShowPreparedMessage(); break;
    case VIEW_SEARCHE: co_await OpenDialog(dialogSearch); break;
    case VIEW_FRIEND_INFO: ShowUserInfo(); break;
    case VIEW_RESERVE: ShowReserve(); break;
    case VIEW_UNBLOCK: co_await OpenDialog(blockReleaseConfirmDialog); break;
    case CONNECT_GET_FRIEND_LIST: co_await LoadFriendList(); break;
    case CONNECT_SEARCH: co_await Search(); break;
    case CONNECT_REQUEST: co_await Send(ConnectType::REQUEST_FRIEND); break;
    case CONNECT_CANCEL: co_await Send(ConnectType::CANCEL_FRIEND); break;
    case CONNECT_BLOCK: co_await Send(ConnectType::BLOCK_USER); break;
    case CONNECT_UNBLOCK: co_await Send(ConnectType::UNBLOCK_USER); break;
    case CONNECT_REMOVE: co_await Send(ConnectType::REMOVE_FRIEND); break;
    case TO_TITLE: co_await TransitionController::LeaveTo(Constants::SCENE_NAME_TITLE); break;
    }
}

// The state changes only after the dialog has had its time to fade, so the next step does not open
// over it. With WAIT the dimmer is lifted; with CONNECT_SEARCH, for example, it stays, and
// AwaitDim in Search then returns without a second fade.
Routine FriendController::LeaveDialog(Ref<CommonNGUIDialog> dialog, State next) {
    co_await HideDialog(dialog, next != WAIT);
    ChangeState(next);
}

void FriendController::Tell(std::string_view text) {
    PrepareMessage(text, GoTo(WAIT));
    ChangeState(VIEW_MESSAGE);
}

// Arriving

Routine FriendController::Open() {
    // The views come first because CreateFrame, called there, also makes the message dialog and
    // the connection object that the later steps use. The list is requested last, since its result
    // goes into viewerList and dialogSearch.
    CreateViews();
    CreateDialogs();
    SoundManager::instance().PlayBgm(BgmType::ALL);
    co_await Uncover();
    ChangeState(CONNECT_GET_FRIEND_LIST);
}

void FriendController::CreateViews() {
    // In whatever state: the dimmer keeps the button from being reached while another dialog is up.
    const auto onInvite = Bind(this, [this] {
        if (!dialogInvitaion->showFlg()) Run(OpenDialog(dialogInvitaion));
    });
    const auto onSearch = Bind(this, [this] {
        if (state == WAIT) ChangeState(VIEW_SEARCHE);
    });

    const int depth = CreateFrame(Header::CaptionType::FRIEND);
    FriendInfoViewer::Create(panelCenter, onInvite).At(InfoPos()).AtDepth(depth);
    const int listHeight = FriendListViewer::DEFAULT_HEIGHT + ReversiUtil::GetAdjustHeightDiff(true, false);
    viewerList = FriendListViewer::Create(panelCenter, panelCenter->depth + 1, listHeight,
                                          Bind(this, &FriendController::OnClickIcon))
                     .At(VIEWER_LIST_POS + Vec3(0, UIMyAnchor::GetAnchorCentorGap(true), 0))
                     .AtDepth(depth);
    CreateBackButton(GoTo(TO_TITLE));
    CommonNGUIButtonBottom::Create(panelBottom, TextIndex::BOTTOM_SEARCH, SeType::SELECT_2,
                                   CommonNGUIButtonBottom::POS_RIGHT, onSearch)
        .SetContinuClick(true);
    if (Application::IsDebugBuild()) {
        // Positions are measured from the centre of the canvas: at 640 by 960 the label's top left
        // corner is at x = 2 - 320 = -318 and y = 480 - 140 = 340.
        labelDebug = CommonNGUILabel::Create(panelDialog, LABEL_DEBUG_PARAM)
                         .At({2 - Canvas::Width() / 2, Canvas::Height() / 2 - 140, 0});
    }
}

void FriendController::CreateDialogs() {
    // The actions are built before CreateDialog returns, while dialogSearch is still unset.
    // LeaveBy therefore captures the member by reference and reads it at the tap; a copy of the
    // Ref taken here would be empty.
    dialogSearch =
        CreateDialog<FriendSearchDialog>(LeaveBy(dialogSearch, WAIT), Bind(this, &FriendController::OnSearch),
                                         Bind(this, &FriendController::OnBattleUser));
    dialogUserInfo =
        CreateDialog<FriendUserInfoDialog>(Bind(this, &FriendController::OnCardAction),
                                           Bind(this, &FriendController::OnCardBlock), LeaveBy(dialogUserInfo, WAIT));
    // The first action accepts by sending an ordinary friend request to the user who has already
    // asked, which Send recognises as an approval. The last one declines through the same request
    // that ends a friendship.
    dialogReserve = CreateDialog<FriendReserveDialog>(LeaveBy(dialogReserve, CONNECT_REQUEST),
                                                      Bind(this, &FriendController::OnHold),
                                                      LeaveBy(dialogReserve, CONNECT_REMOVE));
    // Closing it leaves the state alone, since opening it did not change it.
    dialogInvitaion = CreateDialog<InvitationDialog>(InvitationDialog::Type::FRIEND,
                                                     Bind(this, [this] { Run(CloseDialog(dialogInvitaion)); }));

    releaseConfirmDialog = CreateDialog<FriendReleaseConfirmDialog>();
    releaseConfirmDialog->SetClickActionYes(LeaveBy(releaseConfirmDialog, CONNECT_REMOVE));
    releaseConfirmDialog->SetClickActionNo(LeaveBy(releaseConfirmDialog, WAIT));

    CreateBlockConfirm(LeaveBy(blockConfirmDialog, CONNECT_BLOCK), LeaveBy(blockConfirmDialog, WAIT));
    blockReleaseConfirmDialog = BlockReleaseConfirmDialog::CreateHidden(panelDialog).AtDepth(DIALOG_DEPTH);
    blockReleaseConfirmDialog->SetClickActionYes(LeaveBy(blockReleaseConfirmDialog, CONNECT_UNBLOCK));
    blockReleaseConfirmDialog->SetClickActionNo(LeaveBy(blockReleaseConfirmDialog, WAIT));
}

Routine FriendController::LoadFriendList() {
    co_await AwaitDim();
    co_await connectObject->Request(ConnectType::GET_FLIEND_LIST);
    if (connectObject->errorFlg) {
        // The ring has stopped with the request: turning under this message, it would say that the game still waits.
        TitleRequest::instance().viewTitleFlg = true;
        dialogCommon->SetMessage("通信エラーが発生しました。\nタイトルに戻ります。");
        dialogCommon->SetClickAction(GoTo(TO_TITLE));
        co_return ChangeState(VIEW_MESSAGE);
    }

    std::vector<std::string> listed;
    // Only the ids are copied out, so nothing from the list is held across the waits that follow.
    for (const auto& user : FriendListViewer::FriendsAndRequests()) listed.push_back(user->userId);
    co_await FetchProfiles(std::move(listed));
    co_await FetchRecentOpponents();

    // Both fetches have ended by now, so the list and the search dialog are filled with the
    // profiles already cached. Greet comes last because it may open a dialog, which would be
    // undimmed if the dimmer were lifted after it.
    fadeObj->Undim();
    viewerList->UpdateList();
    dialogSearch->SetdateList();
    Greet();
}

// One whom the server no longer knows is forgotten.
Routine FriendController::FetchRecentOpponents() {
    constexpr auto RECENT = GameBattleSaveData::ParamType::BATTLE_USER_ID_LIST;
    GameBattleSaveData& battles = GameBattleSaveData::instance();
    GameBattleSaveData::Names userIds = battles.GetParam(RECENT);
    // FetchProfiles takes its list by value, so userIds is still whole for the filtering below.
    co_await FetchProfiles(userIds);

    const auto isUnknown = [](const std::string& userId) { return !GlobalData::instance().GetUserInfo(userId); };
    // erase_if returns how many ids it removed. With three ids of which one has no profile it
    // returns 1 and the other two are saved; with 0 nothing is written.
    if (std::erase_if(userIds, isUnknown) == 0) co_return;
    battles.SetParam(RECENT, std::move(userIds));
    battles.Save();
}

void FriendController::Greet() {
    FriendSaveData& requests = FriendSaveData::instance();
    // News of accepted requests goes before a waiting one. Its message leads to WAIT, so when
    // there is such news no waiting request is offered on this visit to the screen.
    if (const int accepted = requests.DeleteTrueRequest(); accepted > 0)
        return Tell(Format("{0}人が友達申請を\n承認してくれました。", accepted));
    targetUserId = requests.GetSelectReserveUser();
    ChangeState(targetUserId.empty() ? WAIT : VIEW_RESERVE);
}

// Finding a user

void FriendController::OnClickIcon(std::string userId) {
    // Icons count only while the screen rests; otherwise a tap could replace targetUserId while a
    // dialog or request still refers to it.
    if (state != WAIT) return;
    targetUserId = std::move(userId);
    ChangeState(VIEW_FRIEND_INFO);
}

void FriendController::OnSearch(const std::string& friendCode) {
    // Empty input is tested first to get its own message, as it would otherwise be reported as a
    // code of the wrong length. Either way RejectSearch returns the player to the search dialog
    // after the tap.
    if (friendCode.empty()) return RejectSearch("IDを入力して下さい。");
    if (TextLength(friendCode) != FriendSearchDialog::CODE_LENGTH) return RejectSearch("IDの入力に誤りがあります。");
    targetFriendCode = friendCode;
    Run(LeaveDialog(dialogSearch, CONNECT_SEARCH));
}

void FriendController::OnBattleUser(std::string userId) {
    targetUserId = std::move(userId);
    if (!UserSummary::Find(targetUserId)) return RejectSearch(TEXT_ERROR);
    Run(LeaveDialog(dialogSearch, VIEW_FRIEND_INFO));
}

void FriendController::RejectSearch(std::string_view reason) {
    // The message is prepared before the search dialog is hidden, since VIEW_MESSAGE merely opens
    // whatever was prepared last.
    PrepareMessage(reason, GoTo(VIEW_SEARCHE));
    Run(LeaveDialog(dialogSearch, VIEW_MESSAGE));
}

Routine FriendController::Search() {
    co_await AwaitDim();
    co_await connectObject->Request(ConnectType::SEARCH_USER, {{CSK_FRIEND_CODE, targetFriendCode}});
    if (!connectObject->errorFlg) {
        // The match is looked up among the cached profiles by friend code. A request that succeeds
        // without a match ends in the same message as ERROR_NONE_BATTLE_USER, while any other
        // error is reported as a connection error.
        for (const auto& profile : GlobalData::instance().GetUserInfoList()) {
            if (profile->friendCode != targetFriendCode) continue;
            targetUserId = profile->userId;
            co_return ChangeState(VIEW_FRIEND_INFO);
        }
    } else if (connectObject->responseCode != ResponseCode::ERROR_NONE_BATTLE_USER) {
        co_return Tell(TEXT_CONNECT_ERROR);
    }
    // Clears the previous target, so that no later step acts on a user from before this search.
    targetUserId = Constants::NONE_SET_USER_ID;
    Tell(Format("ID：{0}の\nプレイヤーは存在しません。", targetFriendCode));
}

// Dealing with him

void FriendController::ShowUserInfo() {
    if (UserData::IsOwnId(targetUserId)) return Tell("自分のIDです。");
    const auto user = UserSummary::Find(targetUserId);
    if (!user) return Tell(TEXT_NO_PLAYER);
    // An unblocked user who has sent a request is answered in the reserve dialog, even when
    // reached by icon or search. One who is also blocked gets the BLOCK card instead.
    if (!user->blocked && user->friendState == FriendState::REQUESTED) return OpenReserve(*user);
    dialogUserInfo->SetData(CardTypeOf(*user), *user);
    Run(OpenDialog(dialogUserInfo));
}

// Only a request that is still on the list is offered.
void FriendController::ShowReserve() {
    if (!FriendDataManager::instance().GetFrinedData(targetUserId)) return ChangeState(WAIT);
    OpenReserve(*UserSummary::Find(targetUserId));
}

void FriendController::OpenReserve(const UserSummary& user) {
    dialogReserve->SetData(user);
    Run(OpenDialog(dialogReserve));
}

Routine FriendController::OnCardAction(CardType type) {
    co_await HideDialog(dialogUserInfo, true);
    switch (type) {
    case CardType::NONE: ChangeState(CONNECT_REQUEST); break;
    // This confirmation has no state of its own: it appears on the screen that HideDialog left
    // dim, and its buttons lead to CONNECT_REMOVE or WAIT.
    case CardType::FRIEND: releaseConfirmDialog->Show(); break;
    case CardType::BLOCK: ChangeState(VIEW_UNBLOCK); break;
    case CardType::REQUEST: ChangeState(CONNECT_CANCEL); break;
    }
}

Routine FriendController::OnCardBlock() {
    co_await HideDialog(dialogUserInfo, true);
    if (!ShowBlockConfirm()) Tell(TEXT_NO_PLAYER);
}

void FriendController::OnHold() {
    // Holding only marks the request in the save data; nothing is sent to the server from here.
    FriendSaveData::instance().TargetUserReserve(targetUserId, true);
    PrepareMessage("保留しました。", GoTo(WAIT));
    Run(LeaveDialog(dialogReserve, VIEW_MESSAGE));
}

Routine FriendController::Send(ConnectType type) {
    const auto profile = GlobalData::instance().GetUserInfo(targetUserId);
    // This must be worked out before the request, whose outcome may change friendState. Afterwards
    // an approval could no longer be told from a new request.
    const bool approving =
        type == ConnectType::REQUEST_FRIEND && profile && profile->friendState == FriendState::REQUESTED;
    co_await ChangeRelation(type, Bind(this, &FriendController::OnOutcomeRead));
    // Replaces only the text that ChangeRelation prepared for a plain request; the tap action set
    // there stays.
    if (approving && !connectObject->errorFlg) dialogCommon->SetMessage("承認しました。");
    ChangeState(VIEW_MESSAGE);
}

void FriendController::OnOutcomeRead() {
    // Runs at the tap on the message and still reads the result of the request just reported, so
    // no other request may use connectObject in between.
    if (!connectObject->errorFlg) viewerList->UpdateList();
    ChangeState(WAIT);
}

}  // namespace luminar
