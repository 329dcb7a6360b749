/*
 * Takes a new player from the welcome dialog to the start of the game. An icon is sent as soon as
 * it is picked, while a name is sent only after a second dialog has confirmed it. The typed name
 * stays in the welcome dialog's field, where both OnClickOk and the request read it. Once the name
 * is accepted the transfer data is shown, and closing that calls the host's OnUpGameStart.
 */
#include "title/profile/RegistrationFlow.h"

#include "client/ConnectJsonObject.h"
#include "core/user/UserData.h"
#include "title/menu/TitleSelectBoardProfileObject.h"
#include "title/profile/TitleInitUserInfoChangeDialog.h"
#include "title/profile/TitleInitUserInfoConfirmDialog.h"

namespace luminar {
namespace {

/// Where every mishap leads back to, with the typed name kept.
constexpr TitleState WELCOME = TitleState::SHOW_INIT_USER_INFO_CAHNGE_DIALOG;

}  // namespace

void RegistrationFlow::Init() {
    ProfileFlow::Init();
    dialogInitUserInfoChange = CreateDialog<TitleInitUserInfoChangeDialog>(Bind(this, &RegistrationFlow::OnClickIcon),
                                                                           Bind(this, &RegistrationFlow::OnClickOk));
    dialogInitUserInfoConfirm = CreateDialog<TitleInitUserInfoConfirmDialog>(
        Bind(this, &RegistrationFlow::ConnectChangeUserNameInit), Bind(this, &RegistrationFlow::OnClickCancel));
}

void RegistrationFlow::StartState(State state) {
    if (state == WELCOME) Open(dialogInitUserInfoChange);
}

void RegistrationFlow::OnClickIcon() {
    // Keeps the player from tapping or typing in the dialog while the picker and the upload are
    // under way.
    dialogInitUserInfoChange->SetClickActionEnableAll(false);
    PickIcon(Bind(this, &RegistrationFlow::OnFinishIconSelectDialogInit));
}

Routine RegistrationFlow::OnFinishIconSelectDialogInit(PickedIcon picked) {
    // Only a successful pick is checked; a failed one passes through with its own text, so the
    // single test below covers both.
    const PickedIcon icon = picked ? CheckIcon(*std::move(picked)) : std::move(picked);
    if (!icon) {
        co_await PutAway(dialogInitUserInfoChange);
        co_return host.Tell(icon.error(), WELCOME);
    }
    co_await ConnectChangeUserIcon(*icon);
    if (connect().errorFlg) {
        dialogInitUserInfoChange->Hide();
        co_return TellError(WELCOME);
    }
    // Comes after ConnectChangeUserIcon, which has stored the new icon by now.
    dialogInitUserInfoChange->UpdateUserIcon();
    dialogInitUserInfoChange->SetClickActionEnableAll(true);
}

void RegistrationFlow::OnClickOk() {
    // Hidden before the name is looked at, because either way something else takes its place: the
    // message or the confirm dialog.
    dialogInitUserInfoChange->Hide();
    const std::string name = dialogInitUserInfoChange->GetUserName();
    if (name.empty()) return host.Tell("名前を入力してください。", WELCOME);
    dialogInitUserInfoConfirm->SetUserName(name);
    dialogInitUserInfoConfirm->Show();
}

void RegistrationFlow::OnClickCancel() {
    dialogInitUserInfoConfirm->Hide();
    host.ChangeState(WELCOME);
}

Routine RegistrationFlow::ConnectChangeUserNameInit() {
    // Stops a second tap from sending the name again while the request is running.
    dialogInitUserInfoConfirm->SetClickActionEnableAll(false);
    co_await connect().Request(ConnectType::CHANGE_NAME, {{CSK_NAME, dialogInitUserInfoChange->GetUserName()}});
    dialogInitUserInfoConfirm->Hide();
    if (connect().errorFlg) co_return TellNameError(WELCOME);

    UserData& user = UserData::instance();
    user.SetParam(UserData::SaveType::CUSTOMER_CODE_FLG, true);
    // Saved before the transfer data is shown, so quitting while that dialog is open does not lose
    // the flag.
    user.Save();
    host.profileCard().SetInputName(user.userInfoData.userNameIn);
    ShowTransferData(Bind(&host, &TitleHost::OnUpGameStart));
}

}  // namespace luminar
