#include "title/profile/UserIconSetConfirmDialog.h"

#include "core/Constants.h"
#include "platform/device/Device.h"
#include "title/profile/PublicityWarning.h"

namespace luminar {
namespace {

/// Low enough that the plate's top corner stays clear of the close button, and the help button clear of the plate.
constexpr float WARNING_Y = 170;
constexpr LabelParam LABEL_MSG_PARAM{
    .text = "アイコンや名前は全て弊社で\nチェックしております。\n反映されるまでに時間が\nかかることがあります。",
    .pos = {0, -130, 0},
    .width = 520,
    .height = 140};
constexpr Vec3 BUTTON_CLOSE_POS{265, 330, 0};
constexpr Vec3 BUTTON_HELP_POS{0, 0, 0};
constexpr Vec3 BUTTON_CONFIRM_POS{-130, -270, 0};
constexpr Vec3 BUTTON_INIT_POS{130, -270, 0};

void OpenHelpPage() {
    Device::OpenAddress(Constants::HELP_URL() + Constants::HELP_ICON_URL);
}

}  // namespace

void UserIconSetConfirmDialog::Init(Action onConfirm, Action onClose, Action onInit) {
    InitWindow(640, 780);
    AddPublicityWarning(*this, WARNING_Y);
    AddLabel("msg", LABEL_MSG_PARAM);
    AddCloseButton(BUTTON_CLOSE_POS, std::move(onClose));
    AddButton("help", TextIndex::HELP, BUTTON_HELP_POS, OpenHelpPage).SetContinuClick(true);
    AddButton("confirm", TextIndex::CHANGE, BUTTON_CONFIRM_POS, std::move(onConfirm));
    AddButton("init", TextIndex::INIT, BUTTON_INIT_POS, std::move(onInit));
    SetDepth(0);
}

}  // namespace luminar
