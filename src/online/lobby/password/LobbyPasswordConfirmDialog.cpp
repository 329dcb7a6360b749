/*
 * Builds one yes/no window that serves both outcomes of a room search. Init sets the fixed parts
 * and the cancel action; SetFound or SetNotFound must follow before the dialog is of use, since
 * only they supply the message and the action of the yes button.
 */
#include "online/lobby/password/LobbyPasswordConfirmDialog.h"

#include "base/Text.h"

namespace luminar {
namespace {

constexpr int DIALOG_WIDTH = 620;
constexpr int DIALOG_HEIGHT = 440;
constexpr LabelParam LABEL_MSG_PARAM{.pivot = Pivot::TOP, .pos = {0, 150, 0}};
constexpr Vec3 BUTTON_CONFIRM_POS{-130, -120, 0};
constexpr Vec3 BUTTON_CANCEL_POS{130, -120, 0};

}  // namespace

void LobbyPasswordConfirmDialog::Init(Action onCancel) {
    InitWindow(DIALOG_WIDTH, DIALOG_HEIGHT, LABEL_MSG_PARAM);
    buttonConfirm = AddButton("confirm", TextIndex::YES, BUTTON_CONFIRM_POS);
    AddButton("cancel", TextIndex::NO, SeType::CANCEL, BUTTON_CANCEL_POS, std::move(onCancel));
    SetDepth(0);
}

void LobbyPasswordConfirmDialog::SetFound(std::string_view password, Action onConfirm) {
    SetMessage(Format("合言葉\n{0}\nの部屋が見つかりました。\n\n部屋に入りますか？", password));
    buttonConfirm->SetClickAction(std::move(onConfirm));
}

void LobbyPasswordConfirmDialog::SetNotFound(std::string_view password, Action onConfirm) {
    SetMessage(Format("合言葉\n{0}\nの部屋はまだありません。\n\n部屋を作成しますか？", password));
    // Takes the place of the action from an earlier search, which belonged to another password.
    buttonConfirm->SetClickAction(std::move(onConfirm));
}

}  // namespace luminar
