/*
 * Lays out a message with two buttons side by side below it, one for an inquiry and one for
 * quitting.
 */
#include "ui/dialogs/AccountBanDialog.h"

namespace luminar {

namespace {

constexpr int DIALOG_WIDTH = 640;
constexpr int DIALOG_HEIGHT = 400;
constexpr LabelParam MESSAGE_LABEL_PARAM{.pos = {0, 40, 0}, .width = 540, .height = 350};
constexpr Vec3 BUTTON_INQUIRIES_POS{-130, -90, 0};
constexpr Vec3 BUTTON_CLOSE_POS{130, -90, 0};

}  // namespace

void AccountBanDialog::Init(std::string_view message, Action onInquiry, Action onQuit) {
    InitWindow(DIALOG_WIDTH, DIALOG_HEIGHT);
    AddLabel("mes", MESSAGE_LABEL_PARAM, message);
    buttonInquiries = AddButton("inquiries", TextIndex::INQUIRY, BUTTON_INQUIRIES_POS, std::move(onInquiry));
    buttonClose = AddButton("close", TextIndex::APP_QUIT, BUTTON_CLOSE_POS, std::move(onQuit));
    // Repeated at the end, because the depths set while the window was built could not include the
    // label and the buttons.
    SetDepth(0);
}

}  // namespace luminar
