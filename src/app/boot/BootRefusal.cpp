/*
 * Turns a response code into a dialog. The three ban codes share one builder and differ just in
 * the words put before its text. A code without a case of its own gets the general notice, so a
 * new ban code needs a case here.
 */
#include "app/boot/BootRefusal.h"

#include "base/EnumName.h"
#include "client/FinalNotice.h"
#include "core/Constants.h"
#include "core/util/Util.h"
#include "platform/Application.h"
#include "ui/dialogs/AccountBanDialog.h"
#include "ui/screen/ScreenController.h"

namespace luminar {
namespace {

// `where` goes straight before the two fixed lines, so a non-empty one must bring its own line
// break: the icon case shows three lines.
void ShowBan(Node& panel, std::string where) {
    AccountBanDialog& dialog = AccountBanDialog::CreateAccountBanDialog(panel, false);
    const auto inquire = [] {
        Util::MailTo(Constants::SUPPORT_MAIL_ADDRESS(), Constants::SUPPORT_MAIL_SUBJECT,
                     Constants::SUPPORT_MAIL_BODY());
        Application::Quit();
    };
    // Refers to the dialog object itself, so the handler still works after this function returns,
    // as long as the dialog exists.
    const auto quit = [&dialog] {
        dialog.Hide();
        Application::Quit();
    };
    dialog.Init(where + "禁止行為が確認されたため、\nこのアカウントは停止されました。", inquire, quit);
    dialog.AtDepth(ScreenController::DIALOG_DEPTH).Show();
}

void ShowError(Node& panel, ResponseCode code) {
    FinalNotice notice{"通信エラーが発生しました。\nアプリを終了します。"};
    if (Application::IsDebugBuild()) notice.message += "\n" + EnumName(code);
    notice.Show(panel);
}

}  // namespace

void ShowBootRefusal(Node& panelCenter, Node& panelDialog, ResponseCode code) {
    switch (code) {
    case ResponseCode::ERROR_BAN_ACCOUNT_COMMON: return ShowBan(panelDialog, "");
    case ResponseCode::ERROR_BAN_ACCOUNT_ICON: return ShowBan(panelDialog, "設定されたアイコンにて\n");
    case ResponseCode::ERROR_BAN_ACCOUNT_NAME: return ShowBan(panelDialog, "設定されたユーザ名にて\n");
    default: return ShowError(panelCenter, code);
    }
}

}  // namespace luminar
