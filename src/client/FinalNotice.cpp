#include "client/FinalNotice.h"

#include "core/Constants.h"
#include "platform/Application.h"
#include "platform/Singleton.h"
#include "platform/device/Device.h"
#include "platform/input/HitBox.h"
#include "ui/dialogs/SystemQuestion.h"

namespace luminar {
namespace {

constexpr int TALL_HEIGHT = 600;

/// The notice on the screen, whichever request brought it.
struct ShownNotice {
    Ref<CommonNGUIDialog> dialog;
};

void QuitOnTap(CommonNGUIDialog& dialog) {
    dialog.SetClickAction([&dialog] {
        dialog.Hide();
        Application::Quit();
    });
}

/// The dialog stays up: whoever comes back from the store without the update has nothing else to do.
void OpenStoreOnTap(CommonNGUIDialog& dialog) {
    dialog.SetClickAction([&dialog] {
        Device::OpenAddress(Constants::UPDATE_URL);
        OpenStoreOnTap(dialog);
    });
}

}  // namespace

FinalNotice FinalNotice::Maintenance(std::string body) {
    return {.message = std::move(body), .tall = true};
}

FinalNotice FinalNotice::ForcedUpdate() {
    return {"新しいバージョンの\nアプリがあります\n\nアプリをバージョンアップ\nしてください", Exit::OPEN_STORE};
}

FinalNotice FinalNotice::AccountMoved() {
    return {"この端末のデータは\n他の端末に引き継がれたため\n起動することができません"};
}

void FinalNotice::Show(Node& panel) const {
    // Another request answered alike, such as the one sent when the game comes back: the player has been told.
    Ref<CommonNGUIDialog>& shown = Lazy<ShownNotice>().dialog;
    if (shown && shown->node().activeInTree()) return;
    CommonNGUIDialog& dialog = CommonNGUIDialog::CreateHidden(panel).AtDepth(SystemQuestion::DEPTH);
    // The screen below does not know of it, and would let its board or ring be touched.
    dialog.node().Get<HitBox>()->hidesWorld = true;
    if (tall) dialog.SetSize(CommonNGUIDialog::DEFAULT_WIDTH, TALL_HEIGHT);
    dialog.SetMessage(message);
    (exit == Exit::QUIT ? QuitOnTap : OpenStoreOnTap)(dialog);
    dialog.Show();
    shown = dialog;
}

}  // namespace luminar
