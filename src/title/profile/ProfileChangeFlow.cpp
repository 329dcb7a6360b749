/*
 * Takes a change of name or icon through the checks, a confirm dialog, the request and the record
 * of the day's change. Both use AskToUseChange, which gives the one shared dialog its yes action
 * just before showing it. A name goes from OfferNameChange through the CONNECT_CHANGE_NAME state
 * to ConnectChangeUserName; an icon goes from OfferIconChange through the picker to ChangeIcon.
 * Going back to the default icon skips the shared dialog.
 */
#include "title/profile/ProfileChangeFlow.h"

#include "client/ConnectJsonObject.h"
#include "client/icons/UserIconCache.h"
#include "core/user/UserData.h"
#include "title/menu/TitleSelectBoardProfileObject.h"
#include "title/profile/TitleChangeUserInfoConfirmDialog.h"
#include "title/profile/UserIconSetConfirmDialog.h"

namespace luminar {

void ProfileChangeFlow::Init() {
    ProfileFlow::Init();
    dialogChangeUserInfoConfirm = CreateDialog<TitleChangeUserInfoConfirmDialog>();
    // The dialog serves icon changes as well, so a no to one of those also resets the name field
    // on the card.
    dialogChangeUserInfoConfirm->SetClickActionNo(Closer(dialogChangeUserInfoConfirm) +=
                                                  Bind(this, [this] { host.profileCard().ResetInputName(); }));
    dialogIconConfirm =
        CreateDialog<UserIconSetConfirmDialog>(Bind(this, &ProfileChangeFlow::OnClickChangeIcon),
                                               Bind(this, [this] { Run(Close(dialogIconConfirm, State::WAIT)); }),
                                               Bind(this, &ProfileChangeFlow::OnClickResetIcon));
}

void ProfileChangeFlow::StartState(State state) {
    switch (state) {
    case State::SHOW_CHANGE_USER_INFO_CONFIRM: Open(dialogChangeUserInfoConfirm); break;
    case State::CONNECT_CHANGE_NAME: Run(ConnectChangeUserName()); break;
    case State::CONNECT_CHANGE_ICON: OfferIconChange(); break;
    default: break;
    }
}

// Replaces the yes action at each call, so the dialog carries out the latest `onYes`; the no
// action stays as Init has set it.
void ProfileChangeFlow::AskToUseChange(Action onYes) {
    dialogChangeUserInfoConfirm->SetClickActionYes(Bind(this, [this, onYes] {
        dialogChangeUserInfoConfirm->Hide();
        onYes();
    }));
    host.ChangeState(State::SHOW_CHANGE_USER_INFO_CONFIRM);
}

// The name

void ProfileChangeFlow::OfferNameChange() {
    const UserData& user = UserData::instance();
    // The lock comes first: a locked account is refused even when its present name has been marked
    // NG.
    if (user.userInfoData.userStatus & Constants::USER_STATUS_NAME_LOCK) {
        return RefuseName("禁止行為が確認されたため、\nこのアカウントでは\n名前を変更できません。");
    }
    // Refuses only when both hold. A name changed this morning and marked NG at noon fails the
    // first test but also the second, so it can be changed again the same day.
    if (!user.CheckCanChangeUserName() && user.userInfoData.nameState != UserNameState::NG) {
        return RefuseName("名前の変更は１日１回です。\n日付が変わるまでお待ち下さい。");
    }
    // Kept in the member because the request goes out in a later state, after the player's yes.
    inputName = host.profileCard().GetInputName();
    AskToUseChange(Bind(&host, &TitleHost::ChangeState, State::CONNECT_CHANGE_NAME));
}

void ProfileChangeFlow::RefuseName(std::string reason) {
    host.profileCard().ResetInputName();
    host.Tell(std::move(reason));
}

Routine ProfileChangeFlow::ConnectChangeUserName() {
    co_await EnsureDimmed();
    co_await connect().Request(ConnectType::CHANGE_NAME, {{CSK_NAME, inputName}});
    if (connect().errorFlg) {
        host.profileCard().ResetInputName();
        co_return TellNameError(State::WAIT);
    }
    // Reached only when the request has succeeded, so a refused name does not use up the day's
    // change.
    UserData::instance().SetChangeUserName();
    ShowTransferData(Bind(&host.profileCard(), &TitleSelectBoardProfileObject::UpdataInputName));
}

// The icon

void ProfileChangeFlow::OfferIconChange() {
    const UserData& user = UserData::instance();
    if (user.userInfoData.userStatus & Constants::USER_STATUS_ICON_LOCK) {
        return host.Tell("禁止行為が確認されたため、\nこのアカウントでは\nアイコン機能が停止されています。");
    }
    if (!user.CheckCanChangeUserIcon() && user.userInfoData.iconState != UserIconState::NG) {
        return host.Tell("アイコンの変更は１日１回です。\n日付が変わるまでお待ち下さい。");
    }
    Open(dialogIconConfirm);
}

void ProfileChangeFlow::OnClickChangeIcon() {
    Run(PutAway(dialogIconConfirm));
    PickIcon(Bind(this, &ProfileChangeFlow::OnFinishIconSelectDialog));
}

void ProfileChangeFlow::OnClickResetIcon() {
    Run(PutAway(dialogIconConfirm));
    Run(ChangeIcon(UserIconCache::DefaultIconPng(), false));
}

Routine ProfileChangeFlow::OnFinishIconSelectDialog(PickedIcon icon) {
    co_await PutAway(dialogIconConfirm);
    // After the message the flow enters CONNECT_CHANGE_ICON again, which runs OfferIconChange with
    // all its checks and offers the dialog anew.
    if (!icon) co_return host.Tell(icon.error(), State::CONNECT_CHANGE_ICON);
    AskToUseChange(Bind(this, &ProfileChangeFlow::ChangeIcon, *icon, true));
}

Routine ProfileChangeFlow::ChangeIcon(Bytes picked, bool usesUpChange) {
    // Bytes that fail here end the flow before any request, and the day's change is kept.
    const PickedIcon icon = CheckIcon(std::move(picked));
    if (!icon) co_return host.Tell(icon.error());
    co_await ConnectChangeUserIcon(*icon);
    if (connect().errorFlg) co_return TellError();
    // False for the reset to the default icon, which therefore leaves the day's change unused.
    if (usesUpChange) UserData::instance().SetChangeUserIcon();
    UndimAndEnter(State::WAIT);
}

}  // namespace luminar
