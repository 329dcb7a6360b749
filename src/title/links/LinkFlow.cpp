/*
 * Builds a dialog for each link once, in Init, and files it under the state that is to open it.
 * StartState then only looks the dialog up, so Init has to run first.
 */
#include "title/links/LinkFlow.h"

#include "core/Constants.h"
#include "core/device/NativeUtilLib.h"
#include "core/util/Util.h"
#include "platform/device/Device.h"
#include "title/links/LaunchTolMekConfirmDialog.h"
#include "title/links/TitleVelmoraConfirmDialog.h"
#include "title/transfer/TitleInheritDialog.h"
#include "ui/dialogs/HelpConfirmDialog.h"
#include "ui/dialogs/InquialyConfirmDialog.h"

namespace luminar {

// Yes closes the dialog and runs `follow`; no only closes it. The dialog is filed under `state`.
template <class Dialog>
void LinkFlow::AddLink(State state, Action follow) {
    Dialog& dialog = CreateDialog<Dialog>();
    dialog.SetClickActionYes(Closer(dialog) += std::move(follow));
    dialog.SetClickActionNo(Closer(dialog));
    dialogs[state] = dialog;
}

void LinkFlow::Init() {
    using namespace Constants;
    // The address is asked for inside the action, so at the click and not while the dialogs are
    // built.
    AddLink<HelpConfirmDialog>(State::SHOW_HELP_CINFIRM, [] { Device::OpenAddress(HELP_URL()); });
    AddLink<InquialyConfirmDialog>(State::SHOW_INQUIRY_CONFIRM, [] {
        Util::MailTo(SUPPORT_MAIL_ADDRESS(), SUPPORT_MAIL_SUBJECT, SUPPORT_MAIL_BODY());
    });
    AddLink<TitleVelmoraConfirmDialog>(State::SHOW_VELMORA_CONFIM,
                                       [] { Device::OpenAddress(CONNECT_VELMORA_HP_URL()); });
    AddLink<LaunchTolMekConfirmDialog>(State::SHOW_TOL_MEK_CONFIRM, [] {
        NativeUtilLib::LaunchAppWithFailed2Store(OTHER_APP_ID_TOL_MEK, OTHER_APP_STORE_URL_TOL_MEK);
    });

    // Built without AddLink, as it has a way back instead of a yes and a no.
    auto& dialogInherit = CreateDialog<TitleInheritDialog>();
    dialogInherit.SetClickActionBack(Closer(dialogInherit));
    dialogs[State::SHOW_INHERIT_CONFIM] = dialogInherit;
}

void LinkFlow::StartState(State state) {
    // A state without a dialog is ignored. The check comes first because the map's [] would insert
    // an empty entry for it.
    if (dialogs.contains(state)) Open(dialogs[state]);
}

}  // namespace luminar
