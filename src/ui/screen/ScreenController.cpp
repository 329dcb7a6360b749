/*
 * Lays out a scene's panels and runs its dialogs as coroutines. CreateScene makes the panels right
 * after adding the controller, and the Create methods hang their parts on them. The dialog
 * routines share fadeObj, and the message routines dialogCommon as well, so CreateDimmer and
 * CreateMessageDialog have to run before those are used.
 */
#include "ui/screen/ScreenController.h"

#include "core/util/UIMyAnchor.h"
#include "platform/widgets/Anchor.h"
#include "platform/widgets/Canvas.h"
#include "ui/buttons/CommonNGUIButtonBottom.h"
#include "ui/screen/AllFadeObject.h"
#include "ui/screen/BrickBackground.h"

namespace luminar {

namespace {

// The outer node holds on to the edge, and the panel sits on a child of its own, where UIMyAnchor
// can shift it without disturbing the anchor.
Panel* CreateEdgePanel(Node& root, Pivot edge, std::string_view name, int depth) {
    Node& anchor = root.CreateChild("Anchor");
    anchor.Add<Anchor>(edge);
    Node& panel = Canvas::CreatePanel(anchor, name, depth);
    panel.Add<UIMyAnchor>();
    return panel.Get<Panel>();
}

}  // namespace

// The gaps between the depths keep the order fixed: the bars lie over the centre, and the dialogs
// with their dimmer over both.
void ScreenController::CreatePanels() {
    Node& root = Canvas::CreateRoot();
    panelCenter = Canvas::CreatePanel(root, "PanelCenter", 0).Get<Panel>();
    panelBottom = CreateEdgePanel(root, Pivot::BOTTOM, "PanelBottom", 20);
    panelTop = CreateEdgePanel(root, Pivot::TOP, "PanelTop", 30);
    panelDialog = Canvas::CreatePanel(root, "PanelDialog", 40).Get<Panel>();
}

void ScreenController::OnWake() {
    AllFadeObject::instance().Cover();
}

int ScreenController::CreateBrickBackground() {
    return BrickBackground::Create(panelCenter).SetDepth(0);
}

void ScreenController::CreateHeader(Header::CaptionType caption) {
    header = Header::Create(panelTop, caption);
    header->Show();
}

CommonNGUIButtonBottom& ScreenController::CreateBackButton(Action onClick) {
    return CommonNGUIButtonBottom::Create(panelBottom, TextIndex::BOTTOM_BACK, SeType::CANCEL,
                                          CommonNGUIButtonBottom::POS_LEFT, std::move(onClick));
}

void ScreenController::CreateDimmer() {
    fadeObj = FadeObject::Create(panelDialog).AtDepth(0);
}

void ScreenController::CreateMessageDialog(Vec3 pos, int depth) {
    dialogCommon = CommonNGUIDialog::CreateHidden(panelDialog).AtDepth(depth);
    dialogCommon->SetPos(pos);
}

Routine ScreenController::Uncover() {
    return AllFadeObject::instance().FadeToClear();
}

Routine ScreenController::Cover() {
    return AllFadeObject::instance().FadeToCovered();
}

Routine ScreenController::OpenDialog(Ref<CommonNGUIDialog> dialog) {
    fadeObj->Dim();
    dialog->Show();
    // Show is not awaited here, so the routine waits out FADE_TIME, which is also how long the
    // dimmer takes.
    co_await Seconds(FADE_TIME);
}

Routine ScreenController::CloseDialog(Ref<CommonNGUIDialog> dialog) {
    fadeObj->Undim();
    dialog->Hide();
    co_await Seconds(FADE_TIME);
}

Routine ScreenController::OpenDialog(Ref<DialogOwnerBase> dialog) {
    fadeObj->Dim();
    // This kind of dialog tells when it has finished, so its own routine sets the length and no
    // fixed wait is added.
    co_await dialog->Show();
}

Routine ScreenController::CloseDialog(Ref<DialogOwnerBase> dialog) {
    fadeObj->Undim();
    co_await dialog->Hide();
}

Routine ScreenController::ShowMessage(std::string message, int width, int height) {
    co_await AwaitMessageTap(std::move(message), width, height);
    // AwaitMessageTap returns as the dialog starts to go; this wait covers the time the dimmer
    // needs to clear.
    co_await Seconds(FADE_TIME);
}

Routine ScreenController::AwaitMessageTap(std::string message, int width, int height) {
    fadeObj->Dim();
    // The size is set before the message is shown, as one dialog serves messages of different
    // sizes.
    dialogCommon->SetSize(width, height);
    co_await dialogCommon->AwaitTap(std::move(message));
    fadeObj->Undim();
    dialogCommon->Hide();
}

}  // namespace luminar
