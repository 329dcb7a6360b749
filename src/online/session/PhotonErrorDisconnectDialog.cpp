/*
 * Builds a notice with one button and one fixed message, and refuses input on it during its fades.
 */
#include "online/session/PhotonErrorDisconnectDialog.h"

namespace luminar {
namespace {

constexpr int DIALOG_WIDTH = 540;
constexpr int DIALOG_HEIGHT = 380;
constexpr Vec3 BUTTON_CONFIRM_POS{0, -80, 0};
constexpr LabelParam LABEL_PARAM_MSG{
    .text = "通信が切断されました", .pivot = Pivot::CENTER, .pos = {0, 50, 0}, .size = 32, .width = 380, .height = 35};

}  // namespace

void PhotonErrorDisconnectDialog::Init(Action onConfirm, TextIndex buttonTextIndex) {
    InitWindow(DIALOG_WIDTH, DIALOG_HEIGHT);
    IgnoreTap();
    buttonConfirm = AddButton("confirm", buttonTextIndex, SeType::SELECT_2, BUTTON_CONFIRM_POS, onConfirm);
    labelMsg = dialog->AddLabel("msg", LABEL_PARAM_MSG);
    SetDepth(0);
    SetActive(false);
}

Routine PhotonErrorDisconnectDialog::Show(std::string info) {
    addInfo = info;
    // Input stays off until the fade-in has ended, so the button cannot be pressed halfway.
    SetHitClickEnable(false);
    co_await DialogOwner::Show();
    SetHitClickEnable(true);
}

Routine PhotonErrorDisconnectDialog::Hide(float time) {
    // Nothing here turns input back on; the next Show does.
    SetHitClickEnable(false);
    co_await DialogOwner::Hide(time);
}

// Init installs this handler and each tap renews it, with no other effect.
void PhotonErrorDisconnectDialog::IgnoreTap() {
    dialog->SetClickAction(Bind(this, &PhotonErrorDisconnectDialog::IgnoreTap));
}

}  // namespace luminar
