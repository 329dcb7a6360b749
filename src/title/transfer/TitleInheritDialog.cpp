/*
 * Opens one of three further dialogs, each made hidden beside this one, and hides itself as it
 * does so. A single action from outside serves all the ways back, and since it does not know which
 * dialog is up, `Hide` covers them all. `Init` has to run before that action is set, because it
 * creates the dialogs and the buttons that receive it.
 */
#include "title/transfer/TitleInheritDialog.h"

#include "core/Constants.h"
#include "platform/device/Device.h"
#include "title/TitleHost.h"
#include "title/transfer/InheritConfirmDialog.h"
#include "title/transfer/InheritInputDialog.h"
#include "ui/dialogs/HelpConfirmDialog.h"

namespace luminar {
namespace {

/// The canvas's width, so that the frame stays on the screen; the rules and the close mark come in with it.
constexpr int DIALOG_WIDTH = 640;
constexpr int DIALOG_HEIGHT = 500;
constexpr int CHOICE_DEPTH = 10;
constexpr float GIVE_WAY_TIME = 0.1f;
constexpr SpriteParam SP_TITLE{.name = "window_subtitle_customer_code", .pos = {0, 165, 0}};
constexpr SpriteParam SP_PLATE{.name = "window_category_base", .type = SpriteType::SLICED, .width = 500, .height = 80};
constexpr Vec3 BUTTON_CODE_CONFIRM_POS{150, 60, 0};
constexpr Vec3 BUTTON_CODE_INPUT_POS{150, -40, 0};
constexpr Vec3 BUTTON_HELP_POS{0, -150, 0};
constexpr Vec3 BUTTON_CLOSE_POS{266, 190, 0};

void OpenHelpPage() {
    Device::OpenAddress(Constants::HELP_URL() + Constants::HELP_INHERIT_URL);
}

}  // namespace

// The new dialog becomes a sibling, not a child, so it can be shown while this one is hidden. The
// button holds it by its base type, which lets one `GiveWayTo` serve all three.
template <class Dialog>
Dialog& TitleInheritDialog::AddChoice(std::string_view key, TextIndex text, Vec3 pos) {
    Dialog& next = Dialog::CreateHidden(node().parent()).AtDepth(CHOICE_DEPTH);
    next.SetPos(TitleHost::DIALOG_POS);
    AddButton(key, text, pos, Bind(this, &TitleInheritDialog::GiveWayTo, Ref<CommonNGUIDialog>(next)));
    return next;
}

void TitleInheritDialog::Init() {
    InitWindow(DIALOG_WIDTH, DIALOG_HEIGHT);
    AddSprite("title", SP_TITLE);
    AddDecoLines(540, 130, -100);
    AddTitleDecos({130, 128});
    AddPlate("check", "window_text_code_check", BUTTON_CODE_CONFIRM_POS.y);
    AddPlate("input", "window_text_inheriting", BUTTON_CODE_INPUT_POS.y);
    inheritConfirmDialog =
        AddChoice<InheritConfirmDialog>("codeConfirm", TextIndex::CODE_CHECK, BUTTON_CODE_CONFIRM_POS);
    inheritInputDialog = AddChoice<InheritInputDialog>("codeInput", TextIndex::CODE_INPUT, BUTTON_CODE_INPUT_POS);
    helpConfirmDialog = AddChoice<HelpConfirmDialog>("help", TextIndex::HELP, BUTTON_HELP_POS);
    AddCloseButton(BUTTON_CLOSE_POS);
    SetDepth(0);
}

// The two sprites are named after the key, "check_bg" and "check_text" for "check", and share the
// height of the button beside them.
void TitleInheritDialog::AddPlate(const std::string& key, std::string_view caption, float y) {
    AddSprite(key + "_bg", SP_PLATE).SetY(y);
    AddSprite(key + "_text", {.name = caption, .pos = {-100, y, 0}});
}

void TitleInheritDialog::SetClickActionBack(const Action& onAction) {
    GetButton("close")->SetClickAction(onAction);
    inheritConfirmDialog->SetClickActionBack(onAction);
    inheritInputDialog->SetClickActionBack(onAction);
    // Works on a copy, so that the help page is added to the yes button alone and the caller's
    // action stays as it was.
    helpConfirmDialog->SetClickActionYes(Action(onAction) += OpenHelpPage);
    helpConfirmDialog->SetClickActionNo(onAction);
}

void TitleInheritDialog::GiveWayTo(Ref<CommonNGUIDialog> next) {
    // The base's `Hide` is named on purpose: the override would also hide the dialog that is about
    // to be shown.
    CommonNGUIDialog::Hide(GIVE_WAY_TIME);
    next->Show();
}

void TitleInheritDialog::Hide(float time) {
    CommonNGUIDialog::Hide(time);
    // Dialogs that are already hidden are told as well, so nobody has to keep track of the one in
    // use.
    ForEachPart([=](CommonNGUIDialog& choice) { choice.Hide(time); }, inheritConfirmDialog, inheritInputDialog,
                helpConfirmDialog);
}

}  // namespace luminar
