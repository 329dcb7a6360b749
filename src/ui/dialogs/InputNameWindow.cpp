/*
 * Puts a text field holding the present user name into a dialog with two buttons. The field is not
 * registered as a part of the dialog, so this class orders, shows and hides it itself.
 */
#include "ui/dialogs/InputNameWindow.h"

#include "core/user/UserData.h"

namespace luminar {

namespace {

constexpr int DIALOG_WIDTH = 600;
constexpr int DIALOG_HEIGHT = 400;
constexpr int INPUT_WIDTH = 400;
constexpr int INPUT_HEIGHT = 35;
constexpr int NAME_LENGTH_MAX = 12;
constexpr Vec3 LABEL_OBJ_POS{0, 70, 0};
constexpr LabelParam LABEL_MSG_PARAM{.text = "登録する名前を入力してください。", .pos = LABEL_OBJ_POS, .width = 540};
constexpr Vec3 BUTTON_DECISION_POS{-120, -90, 0};
constexpr Vec3 BUTTON_CANCEL_POS{120, -90, 0};

}  // namespace

void InputNameWindow::Init(Action onClickDecision, Action onClickCancel) {
    InitWindow(DIALOG_WIDTH, DIALOG_HEIGHT, LABEL_MSG_PARAM);
    AddButton("decision", TextIndex::DECIDE, SeType::SELECT_2, BUTTON_DECISION_POS, std::move(onClickDecision));
    AddButton("cancel", TextIndex::BACK, SeType::SELECT_2, BUTTON_CANCEL_POS, std::move(onClickCancel));

    inputObject = InputObject::Create(dialog, INPUT_WIDTH, INPUT_HEIGHT);
    inputObject->SetParam({.characterLimit = NAME_LENGTH_MAX});
    inputObject->SetDialogStyle();
    inputObject->SetValue(UserData::instance().userInfoData.GetUserName(GameMode::ALL));
    SetDepth(0);
}

Routine InputNameWindow::Show(float time) {
    // Stays set after Hide, so from the first Show on viewFlg simply follows active().
    viewing = true;
    inputObject->SetActive(true);
    co_await DialogOwner::Show(time);
}

Routine InputNameWindow::Hide(float time) {
    // Goes at once, before the window starts to fade, as the dialog's fade covers only its
    // registered parts.
    inputObject->SetActive(false);
    co_await DialogOwner::Hide(time);
}

}  // namespace luminar
