/*
 * Checks the player's icon and name for a refusal and opens one dialog that serves for both.
 * Confirming it leads back to CHECK_NG_USER_INFO, so the check runs again until nothing is left to
 * tell, and then moves on to the cleared missions.
 */
#include "title/notices/ModerationFlow.h"

#include "core/user/UserData.h"
#include "platform/Singleton.h"
#include "title/notices/TitleNgUserStateDialog.h"

namespace luminar {
namespace {

/// Outlives the scene.
struct NoticesShown {
    bool viewNgIcon = false;
    bool viewNgName = false;
};

}  // namespace

void ModerationFlow::Init() {
    dialogTitleNgUserState = CreateDialogAt<TitleNgUserStateDialog>({0, 0, 0});
    dialogTitleNgUserState->SetConfirmAction(Closer(dialogTitleNgUserState, State::CHECK_NG_USER_INFO));
}

void ModerationFlow::StartState(State state) {
    if (state == State::CHECK_NG_USER_INFO) CheckNgUserInfo();
    if (state == State::SHOW_NG_USER_INFO_CONFIRM) Open(dialogTitleNgUserState);
}

void ModerationFlow::CheckNgUserInfo() {
    const UserInfoData& player = UserData::instance().userInfoData;
    NoticesShown& shown = Lazy<NoticesShown>();
    // The exchange runs only for a refused icon, so an accepted one does not use up its notice.
    // With both refused, the first pass shows the icon, the second the name, and the third goes
    // on.
    if (player.iconState == UserIconState::NG && !std::exchange(shown.viewNgIcon, true)) {
        dialogTitleNgUserState->SetType(TitleNgUserStateDialog::Type::ICON);
    } else if (player.nameState == UserNameState::NG && !std::exchange(shown.viewNgName, true)) {
        dialogTitleNgUserState->SetType(TitleNgUserStateDialog::Type::NAME);
    } else {
        return host.ChangeState(State::CHECK_CLEAR_MISSION);
    }
    host.ChangeState(State::SHOW_NG_USER_INFO_CONFIRM);
}

}  // namespace luminar
