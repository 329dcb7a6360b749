/*
 * Carries out the requests that change the player's relation to targetUserId and turns their
 * results into messages. CreateFrame must run first, as it makes the dimmer, the message dialog
 * and the connection object that the rest relies on. ChangeRelation dims the screen, sends the
 * request and prepares the message, which the derived screen then shows.
 */
#include "friends/RelationScreen.h"

#include "base/Text.h"
#include "client/ConnectJsonObject.h"
#include "core/GlobalData.h"
#include "core/util/ReversiUtil.h"
#include "core/util/UIMyAnchor.h"
#include "friends/block/BlockConfirmDialog.h"
#include "ui/dialogs/ConnectDialog.h"

namespace luminar {

namespace {

constexpr int INFO_BASE_Y = 250;
constexpr int SPINNER_DEPTH = 500;
/// Above the bottom bar on both screens: in the very corner the ring would cover the right button's lettering.
constexpr float SPINNER_LIFT = 90;

std::string_view SuccessText(ConnectType type) {
    switch (type) {
    case ConnectType::REQUEST_FRIEND: return "申請しました。";
    case ConnectType::CANCEL_FRIEND: return "申請を取り消しました。";
    case ConnectType::BLOCK_USER: return "ブロックしました。";
    case ConnectType::UNBLOCK_USER: return "ブロック解除しました。";
    // REMOVE_FRIEND, the last of the five requests, takes this text.
    default: return "解除しました。";
    }
}

}  // namespace

Vec3 RelationScreen::InfoPos() {
    return {0, ReversiUtil::GetAdjustHeightDiff(true, true) + UIMyAnchor::GetAnchorCentorGap(true) + INFO_BASE_Y, 0};
}

int RelationScreen::CreateFrame(Header::CaptionType caption) {
    CreateHeader(caption);
    CreateDimmer();
    CreateMessageDialog(DIALOG_POS);
    dialogConnect = ConnectDialog::CreateHidden(panelDialog).AtDepth(SPINNER_DEPTH);
    dialogConnect->SetY(dialogConnect->position().y + SPINNER_LIFT);
    // Every request turns the screen's own ring while it is under way.
    connectObject = ConnectJsonObject::CreateObject(panelDialog);
    connectObject->SetDisplay(dialogConnect);
    connectObject->SetDisplayType(ConnectJsonObject::DIALOG_TYPE::CREATE_DIALOG);
    return CreateBrickBackground();
}

// Dialogs

Routine RelationScreen::HideDialog(Ref<CommonNGUIDialog> dialog, bool fadeOnFlg) {
    if (!fadeOnFlg) fadeObj->Undim();
    dialog->Hide();
    // The dialog and, if lifted, the dimmer fade together, so one wait covers both. A caller that
    // awaits this can open the next dialog without overlap.
    co_await Seconds(FADE_TIME);
}

void RelationScreen::CreateBlockConfirm(Action onBlock, const Action& onClose) {
    blockConfirmDialog =
        BlockConfirmDialog::CreateHidden(panelDialog, std::move(onBlock), onClose).AtDepth(DIALOG_DEPTH);
}

bool RelationScreen::ShowBlockConfirm() {
    const auto profile = GlobalData::instance().GetUserInfo(targetUserId);
    // Nothing has been opened at this point, so the caller has to tell the player itself.
    if (!profile) return false;
    blockConfirmDialog->SetData(UserSummary::Of(*profile));
    Run(OpenDialog(blockConfirmDialog));
    return true;
}

void RelationScreen::PrepareMessage(std::string_view text, Action afterTap) {
    dialogCommon->SetMessage(text);
    // The action is captured by value because it runs long after this call has returned. Closing
    // is started but not awaited, so `afterTap` may begin while the message is still fading.
    dialogCommon->SetClickAction(Bind(this, [this, afterTap] {
        Run(CloseDialog(dialogCommon));
        afterTap();
    }));
}

void RelationScreen::ShowPreparedMessage() {
    Run(OpenDialog(dialogCommon));
}

// Requests

Routine RelationScreen::AwaitDim() {
    if (fadeObj->isFadeOn()) co_return;
    fadeObj->Dim();
    co_await Seconds(FADE_TIME);
}

// The list is taken by value so that the coroutine owns it across its waits. The cache is asked
// again before each request: for the ids A, B, A with B cached, A is requested once if that
// request succeeds.
Routine RelationScreen::FetchProfiles(std::vector<std::string> userIds) {
    for (const std::string& userId : userIds) {
        if (GlobalData::instance().GetUserInfo(userId)) continue;
        co_await connectObject->Request(ConnectType::GET_USER_INFO, {{CSK_TARGET_USER_ID, userId}, {CSK_ICON_VER, 0}});
    }
}

Routine RelationScreen::ChangeRelation(ConnectType type, Action afterTap) {
    co_await AwaitDim();
    RequestForm form{{CSK_FRIEND_ID, targetUserId}};
    // The reason is read from the confirmation dialog, so CreateBlockConfirm must have been called
    // before a block is sent.
    if (type == ConnectType::BLOCK_USER) form.Set(CSK_FRIEND_BLOCK_REASON, blockConfirmDialog->blockReason());
    co_await connectObject->Request(type, form);
    // The outcome is read from the shared connection object, so it has to be turned into text
    // before another request replaces it.
    PrepareMessage(OutcomeText(connectObject), std::move(afterTap));
}

std::string RelationScreen::OutcomeText(const ConnectJsonObject& request) {
    if (!request.errorFlg) return std::string(SuccessText(request.connectType));
    // A limit is only ever the limit of the request that can reach it.
    const ServerConstantsData& limits = GlobalData::instance().serverConstantsData;
    if (request.connectType == ConnectType::REQUEST_FRIEND) {
        switch (request.responseCode) {
        case ResponseCode::ERROR_OVER_TARGET_FRIEND_NUM: return "相手の登録できる友達の数が\n上限に達しています。";
        case ResponseCode::ERROR_OVER_FRIEND_NUM:
            return Format("あなたの登録できる友達の数が\n上限に達しています。\n（最大{0}人まで）", limits.friendMax);
        default: break;
        }
    }
    if (request.connectType == ConnectType::BLOCK_USER && request.responseCode == ResponseCode::ERROR_OVER_BLOCK_NUM) {
        return Format("あなたがブロックできる人数の\n上限に達しています。\n（最大{0}人まで）", limits.blockMax);
    }
    // Reached by every other failure, including a limit code that arrives for a different request:
    // ERROR_OVER_BLOCK_NUM after REQUEST_FRIEND ends here.
    return TEXT_CONNECT_ERROR;
}

}  // namespace luminar
