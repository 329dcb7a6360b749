// How the lobby's screen is put together, and which action each of its buttons has.

#include "client/ConnectJsonObject.h"
#include "core/util/ReversiUtil.h"
#include "core/util/UIMyAnchor.h"
#include "friends/InvitationDialog.h"
#include "modes/lives/ItemPurchaserManager.h"
#include "online/lobby/LobbyController.h"
#include "online/lobby/info/LobbyBaseInfoViewer.h"
#include "online/lobby/info/LobbyConnectWarnningDialog.h"
#include "online/lobby/members/LobbyFriendSelectDialog.h"
#include "online/lobby/password/LobbyPasswordConfirmDialog.h"
#include "online/lobby/password/LobbyPasswordInputViewer.h"
#include "online/lobby/rooms/LobbyRoomViewer.h"
#include "online/rules/RuleConfirmDialog.h"
#include "online/rules/RuleSelectOnlineDialog.h"
#include "online/session/PhotonErrorDisconnectDialog.h"
#include "ui/buttons/CommonNGUIButtonBottom.h"
#include "ui/dialogs/ConnectDialog.h"
#include "ui/dialogs/HelpInfoDialog.h"

namespace luminar {
namespace {

constexpr Vec3 DIALOG_DEFAULT_POS{0, -80, -2};
/// Two units behind the others. The dialogs are drawn in the order of their depths, so this changes no picture.
constexpr Vec3 DIALOG_BEHIND_POS = DIALOG_DEFAULT_POS + Vec3{0, 0, 2};
/// The tallest dialog stands a little higher, to fit on the shortest screen.
constexpr Vec3 DIALOG_FRIEND_SELECT_POS = DIALOG_BEHIND_POS + Vec3{0, 20, 0};
constexpr int DEPTH_OVER_DIMMER = 1;
// Help is opened from the rule dialogs, so it has to be drawn over their depth of 1. The
// disconnect notice lies over both, since the connection can go while either is open.
constexpr int DEPTH_HELP = 50;
constexpr int DEPTH_DISCONNECT = 200;

/// In the centre panel, above the wall.
constexpr int DEPTH_INFO = 10;
constexpr int DEPTH_CONTENT = 20;

constexpr float VIEWER_INFO_Y = 250;
constexpr Vec3 VIEWER_ROON_LIST_POS{0, -140, 0};
constexpr int VIEWER_DEFAULT_HEIGHT = 530;
constexpr float VIEWER_PASS_INPUT_Y = -130;
constexpr Vec3 VIEWER_LIFE_POS{0, 35, 0};
constexpr Vec3 BUTTON_RULE_POS = CommonNGUIButtonBottom::POS_CENTOR;
constexpr Vec3 BUTTON_CREATE_ROOM_POS = CommonNGUIButtonBottom::POS_RIGHT;
/// The spinner's corner is taken by the bottom bar, so it turns above it, inside the corner of the room list.
constexpr Vec3 SPINNER_SHIFT{-28, BUTTON_CREATE_ROOM_POS.y + CommonNGUIButtonBottom::DEFAULT_HEIGHT / 2.f + 30, 0};

// The extra height is shared out among the views: the room list grows by all of it, the info panel
// rises by half and the password input by a quarter. These are whole-number divisions, so 101
// gives 50 and 25.
int ExtraHeight() {
    return ReversiUtil::GetAdjustHeightDiff(false, false);
}

// Added to the info panel and the room list alike, so the distance between those two doesn't
// depend on it.
Vec3 CentreGap() {
    return {0, UIMyAnchor::GetAnchorCentorGap(true), 0};
}

// Hands back the dialog it was given, so that creating, placing and storing one fits in a single
// expression. The dialog type needs only SetPos and SetDepth.
template <class Dialog>
Dialog& Placed(Dialog& dialog, int depth = DEPTH_OVER_DIMMER, Vec3 pos = DIALOG_DEFAULT_POS) {
    dialog.SetPos(pos);
    dialog.SetDepth(depth);
    return dialog;
}

}  // namespace

// Has to run before the Init method of the mode, because InitOnlineRanking changes a dialog that
// is created here. Within it, CreateDialogs comes before the spinner is moved, as it sets
// dialogConnect. The ranked lobby has no bottom bar, so its spinner keeps its usual corner.
void LobbyController::BuildScreen() {
    CreateBrickBackground();
    CreateDimmer();
    CreateDialogs();
    if (IsRanked()) return;
    CreateBottomBar();
    dialogConnect->SetPosition(dialogConnect->position() + SPINNER_SHIFT);
}

// Creates what the modes have in common. Dialogs that belong to one or two modes are added by
// their Init methods, so their members stay empty elsewhere and must be tested before use.
void LobbyController::CreateDialogs() {
    CreateMessageDialog(DIALOG_DEFAULT_POS);
    dialogConnect = ConnectDialog::CreateHidden(panelDialog).AtDepth(DEPTH_OVER_DIMMER);
    connectObject = ConnectJsonObject::CreateObject(panelDialog);
    dialogDCErrer = PhotonErrorDisconnectDialog::CreateHidden(panelDialog, GoTo(State::TO_TITLE), TextIndex::CHECK);
    Placed(*dialogDCErrer->dialog, DEPTH_DISCONNECT);

    dialogConnectWarning =
        LobbyConnectWarnningDialog::CreateHidden(panelDialog, Bind(this, [this] { Run(HideConnectWarningDialog()); }));
    Placed(*dialogConnectWarning->dialog);
    // The lambda looks up dialogHelp when the button is tapped. Capturing the member's value here
    // would not do, as it isn't set until this statement has finished. The dialogs below rely on
    // the same thing.
    dialogHelp = Placed(HelpInfoDialog::CreateHidden(panelDialog, Bind(this, [this] { dialogHelp->Hide(); })),
                        DEPTH_HELP, DIALOG_BEHIND_POS);

    const auto onClickHelp = Bind(this, &LobbyController::ShowRuleHelpDialog);
    // RoomOpeningState is asked at the tap, as the way on depends on the mode. The confirm dialog
    // below has the fixed target CONNECT_JOIN_ROOM instead.
    dialogRuleSelectOnline = Placed(RuleSelectOnlineDialog::CreateHidden(
        panelDialog, Bind(this, [this] { Run(Dismiss(dialogRuleSelectOnline)); }), onClickHelp,
        Bind(this, [this] { OnClickGameStart(dialogRuleSelectOnline, RoomOpeningState()); })));
    dialogRuleConfirm = Placed(RuleConfirmDialog::CreateHidden(
        panelDialog, Bind(this, [this] { Run(Dismiss(dialogRuleConfirm)); }), onClickHelp,
        Bind(this, [this] { OnClickGameStart(dialogRuleConfirm, State::CONNECT_JOIN_ROOM); })));

    itemPurchaserManager = ItemPurchaserManager::Create(panelDialog, ItemPurchaserDialogType::GAME_START, false)
                               .AtDepth(DEPTH_OVER_DIMMER);
    // With or without a new life, the player chooses his rules again.
    itemPurchaserManager->SetActionFinish(Bind(this, [this] { dialogRuleSelectOnline->Show(); }));
}

void LobbyController::CreateBottomBar() {
    const auto addButton = [this](TextIndex text, Vec3 pos, Action onClick) {
        CommonNGUIButtonBottom::Create(panelBottom, text, SeType::SELECT_2, pos, onClick).SetContinuClick(true);
    };
    CreateBackButton(GoTo(State::TO_TITLE));
    // The false is canGameStartButton: from here the player only sets his rules. The room list and
    // the friend dialog pass true, because there the same dialog leads on into a room.
    addButton(TextIndex::BOTTOM_RULE, BUTTON_RULE_POS, Bind(this, &LobbyController::ShowRuleSelectDialog, false, true));
    // The friend lobby's rooms are for friends who are picked one by one, so it has nobody to invite.
    if (gameMode != GameMode::ONLINE_FRIEND) {
        // This button needs dialogInvitation, which only InitOnlineFree and InitPassword create. A
        // further mode that shows it must call CreateInvitation too.
        addButton(TextIndex::BOTTOM_INVITE, BUTTON_CREATE_ROOM_POS, Bind(this, &LobbyController::OnClickInvite));
    }
}

void LobbyController::InitOnlineRanking() {
    CreateHeader(Header::CaptionType::ONLINE_TOURNAMENT);
    PlaceInfoViewer(LobbyOnlineRankingInfoViewer::Create(panelCenter));
    LifeViewer2::Create(panelBottom, LifeViewer2::Type::NORMAL).At(VIEWER_LIFE_POS).AtDepth(0);
    // Replaces the Dismiss given at creation. With neither a back button nor a room list behind
    // the dialog, closing it has to lead out of the lobby.
    dialogRuleSelectOnline->SetCloseAction(GoTo(State::TO_TITLE));
    // Comes last here and in the other Init methods, so that whatever the new state starts finds
    // the views in place.
    ChangeState(State::CONNECT_LOBBY);
}

void LobbyController::InitOnlineFree() {
    CreateHeader(Header::CaptionType::ONLINE_FREE);
    PlaceInfoViewer(LobbyOnlineFreeInfoViewer::Create(panelCenter));
    CreateRoomList();
    CreateInvitation();
    ChangeState(State::CONNECT_LOBBY);
}

void LobbyController::InitFriend() {
    CreateHeader(Header::CaptionType::ONLINE_FRIEND);
    PlaceInfoViewer(LobbyFriendInfoViewer::Create(panelCenter));
    CreateRoomList();

    // Makes an action that first hides the friend dialog and then goes on to `next`. The inner
    // lambda must copy `next`, since the parameter is gone long before the tap.
    const auto hideThen = [this](Action next) {
        return Bind(this, [this, next] { Run(HideThen(dialogFriendSelect, next)); });
    };
    // Deciding opens the room, and cancelling goes back a step to the rule selection. The list
    // gets a scroll panel one depth above the dialogs' own panel.
    dialogFriendSelect = Placed(LobbyFriendSelectDialog::CreateHidden(
        panelDialog, panelDialog->depth + 1, hideThen(GoTo(State::CONNECT_CREATE_FRIEND_ROOM)),
        hideThen(Bind(this, &LobbyController::ShowRuleSelectDialog, true, true))));
    // Overrides the default that Placed has just set: {0, -80, -2} becomes {0, -60, 0}.
    dialogFriendSelect->SetPos(DIALOG_FRIEND_SELECT_POS);
    ChangeState(State::CONNECT_GET_FRIND_LIST);
}

void LobbyController::InitPassword() {
    CreateHeader(Header::CaptionType::ONLINE_PASSWORD);
    PlaceInfoViewer(LobbyPasswordInfoViewer::Create(panelCenter));
    // With an extra height of 100 the input stands at -130 + 25 = -105, while the info panel goes
    // to 250 + 50 = 300, before the gap is added.
    viewerPassInput = LobbyPasswordInputViewer::Create(panelCenter, Bind(this, &LobbyController::CheckPassword))
                          .At({0, VIEWER_PASS_INPUT_Y + ExtraHeight() / 4, 0})
                          .AtDepth(DEPTH_CONTENT);
    dialogPassConfirm = Placed(
        LobbyPasswordConfirmDialog::CreateHidden(panelDialog, Bind(this, [this] { Run(Dismiss(dialogPassConfirm)); })));
    // Must follow the creation of viewerPassInput, from which CreateInvitation tells which kind of
    // invitation to make.
    CreateInvitation();
    ChangeState(State::CONNECT_LOBBY);
}

// Keeps the panel under its base type, so the number of players can be set without asking for the
// mode.
void LobbyController::PlaceInfoViewer(LobbyBaseInfoViewer& viewer) {
    viewerInfo = viewer;
    viewer.SetPosition(Vec3(0, VIEWER_INFO_Y + ExtraHeight() / 2, 0) + CentreGap());
    viewer.SetDepth(DEPTH_INFO);
}

void LobbyController::CreateRoomList() {
    // LobbyEventListner is a private base, so the conversion is made here, where the class has
    // access to it. The list's own button opens the rule selection with its start button.
    viewerRoom = LobbyRoomViewer::Create(panelCenter, gameMode, panelCenter->depth + 1,
                                         VIEWER_DEFAULT_HEIGHT + ExtraHeight(), static_cast<LobbyEventListner&>(*this),
                                         Bind(this, &LobbyController::ShowRuleSelectDialog, true, true))
                     .At(VIEWER_ROON_LIST_POS + CentreGap())
                     .AtDepth(DEPTH_CONTENT);
}

void LobbyController::CreateInvitation() {
    // Only InitPassword sets viewerPassInput, so its presence stands for the password mode.
    const auto type = viewerPassInput ? InvitationDialog::Type::BATTLE_PASSWORD : InvitationDialog::Type::BATTLE_FREE;
    dialogInvitation = Placed(
        InvitationDialog::CreateHidden(panelDialog, type, Bind(this, [this] { Run(Dismiss(dialogInvitation)); })));
}

}  // namespace luminar
