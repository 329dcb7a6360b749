/*
 * Shows the player's name and customer code and passes them on in two ways, as a prepared mail or
 * as a screenshot. The screenshot is a routine that runs over several frames: it puts up the
 * loading sign, waits for the capture to leave its working state, and ends in a flash or in a
 * message of failure. What belongs to the capture lies inside this dialog and goes with it, while
 * the message hangs beside it and can stay up alone.
 */
#include "title/transfer/InheritConfirmDialog.h"

#include "base/Text.h"
#include "core/device/CaptureScreen.h"
#include "core/user/UserData.h"
#include "core/util/Util.h"
#include "platform/widgets/Canvas.h"
#include "title/data/CustomerCodeData.h"
#include "ui/dialogs/ConnectDialog.h"
#include "ui/sound/SoundManager.h"

namespace luminar {
namespace {

constexpr int DIALOG_WIDTH = 640;
constexpr int DIALOG_HEIGHT = 560;
constexpr LabelParam LABEL_MSG_PARAM{.text =
                                         "ユーザー名とお客様コードは\n"
                                         "引き継ぎやデータの復元などに\n"
                                         "使用するため大切に保管し\n"
                                         "第三者へ教えたり公開したり\n"
                                         "しないでください。",
                                     .pivot = Pivot::TOP,
                                     .pos = {0, 200, 0},
                                     .width = 600,
                                     .height = 175};
constexpr LabelParam LABEL_VALUE_PARAM{.size = 27, .width = 340, .height = 30, .font = LabelFont::MONOSPACED};
constexpr Vec3 NAME_VALUE_POS{80, -18, 0};
constexpr Vec3 CODE_VALUE_POS{80, -65, 0};
constexpr SpriteParam SP_INFO_BG{.name = "window_message_field_rounded_corner",
                                 .type = SpriteType::SLICED,
                                 .pos = {0, -40, 0},
                                 .width = 520,
                                 .height = 120};
constexpr SpriteParam SP_NAME_TEXT{.name = "text_user_name", .pos = {-170, -20, 0}};
constexpr SpriteParam SP_CODE_TEXT{.name = "text_customer_code", .pos = {-170, -60, 0}};
constexpr SpriteParam SP_ICON_MAIL{.name = "icon_mail", .pos = {-100, -165, 0}};
constexpr SpriteParam SP_ICON_CAMERA{.name = "icon_camera", .pos = {100, -165, 0}};
constexpr Vec2 ICON_SIZE{100, 100};
constexpr Vec3 BUTTON_CLOSE_POS{266, 220, 0};
constexpr Vec3 LOADING_POS{0, 80, 0};
constexpr float FLASH_TIME = 0.2f;
constexpr float GIVE_WAY_TIME = 0.1f;

constexpr char MAIL_SUBJECT[] = "リバーシ LUMNAR お客様コード";
// {0} is the name and {1} the code, in the order in which `OnClickMail` passes them to `Format`.
constexpr char MAIL_BODY[] =
    "ユーザー名は「{0}」\nお客様コードは「{1}」です。\n大切に保管し、第三者へ教えたり\n公開したりしないでください。\n";

std::string OwnName() {
    return UserData::instance().userInfoData.GetUserName(GameMode::ALL);
}

}  // namespace

void InheritConfirmDialog::Init() {
    InitWindow(DIALOG_WIDTH, DIALOG_HEIGHT, LABEL_MSG_PARAM);
    nameValueLabel = AddLabel("nameValue", LABEL_VALUE_PARAM).At(NAME_VALUE_POS);
    // The code is written here once, whereas the name is filled in by each `Show`.
    AddLabel("codeValue", LABEL_VALUE_PARAM, CustomerCodeData::instance().customeCode).At(CODE_VALUE_POS);
    AddSprite("info_bg", SP_INFO_BG);
    AddSprite("name_text", SP_NAME_TEXT);
    AddSprite("code_text", SP_CODE_TEXT);
    AddSprite("mail", SP_ICON_MAIL).MakeTouchable(ICON_SIZE, Bind(this, &InheritConfirmDialog::OnClickMail));
    AddSprite("camera", SP_ICON_CAMERA).MakeTouchable(ICON_SIZE, Bind(this, &InheritConfirmDialog::OnClickCamera));
    AddCloseButton(BUTTON_CLOSE_POS);

    loadingDialog = ConnectDialog::CreateHidden(this);
    loadingDialog->SetPosition(loadingDialog->position() + LOADING_POS);
    flashSp = CommonNGUISprite::Create(
        this, {.name = "fade", .type = SpriteType::SLICED, .width = Canvas::Width(), .height = Canvas::Height()});
    // A child of the parent and not of this dialog, so that it can still be seen while this one is
    // hidden.
    messageDialog = CommonNGUIDialog::CreateHidden(node().parent()).AtDepth(1);
    captureScreen = CaptureScreen::CreateCaptureScreen(node());
    // This comes last because it also places `loadingDialog` and `flashSp`, which have to exist by
    // then.
    SetDepth(0);
}

int InheritConfirmDialog::SetDepth(int depth) {
    // The depth that the base returns is handed on, first to the loading sign and then to the
    // flash.
    return ChainDepth(CommonNGUIDialog::SetDepth(depth), loadingDialog, flashSp);
}

void InheritConfirmDialog::Show(float time) {
    nameValueLabel->SetText(OwnName());
    // Closing in mid-capture ends the routine before it can clear these away, so each showing
    // starts by hiding them.
    SetActiveAll(false, loadingDialog, flashSp);
    CommonNGUIDialog::Show(time);
}

void InheritConfirmDialog::OnClickMail() {
    Util::MailTo("", MAIL_SUBJECT, Format(MAIL_BODY, OwnName(), CustomerCodeData::instance().customeCode));
}

void InheritConfirmDialog::OnClickCamera() {
    // A tap does nothing while the dialog is on its way out or a capture is still running; there
    // is only one `capture` handle to keep.
    if (showFlg() && !capture.IsRunning()) capture = Run(TakeScreenshot());
}

// Any outcome other than `SAVED` counts as a failure, and it is told only if the dialog is still
// up. The loading sign goes before either ending, so it does not lie under the flash or come back
// with the dialog.
Routine InheritConfirmDialog::TakeScreenshot() {
    Run(loadingDialog->Show(FADE_TIME));
    co_await NextFrame();
    captureScreen->TakeCaptureScreen();
    co_await Until([this] { return captureScreen->result != CaptureScreen::Outcome::WORKING; });
    loadingDialog->SetActive(false);

    if (captureScreen->result == CaptureScreen::Outcome::SAVED) {
        co_await Flash();
    } else if (showFlg()) {
        messageDialog->Run(TellFailure());  // on the message, which stays when this dialog goes
    }
}

Routine InheritConfirmDialog::Flash() {
    PlaySe(SeType::CAMERA);
    // The negated position cancels the dialog's own offset: with the dialog at y = -110 the sprite
    // sits at 110 within it, the middle of the screen.
    flashSp->At(-position()).SetActive(true);  // over the whole screen, wherever the dialog stands
    flashSp->Fade(0, 1, FLASH_TIME);
    co_await Seconds(FLASH_TIME);
    // Nobody waits for the way back to clear, so the routine is over after 0.2 seconds and the
    // flash after about 0.4.
    flashSp->Fade(0, FLASH_TIME);
}

Routine InheritConfirmDialog::TellFailure() {
    // This would end a routine that ran on this dialog, and the steps after the tap would be lost.
    Hide(GIVE_WAY_TIME);
    co_await messageDialog->AwaitTap("スクリーンショットの\n撮影に失敗しました。");
    Show();
    // The message carries this routine, so hiding it is left to the end, when no step remains.
    messageDialog->Hide(GIVE_WAY_TIME);
}

}  // namespace luminar
