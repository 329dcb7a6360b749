/*
 * Asks for a name and a customer code and sends both in a single request. The dialog hides while
 * the request runs on an object beside it, then either a message of success or one of failure
 * takes its place. The data kept on this device is dropped only after a success, so a failed
 * attempt leaves it as it was and brings the dialog back.
 */
#include "title/transfer/InheritInputDialog.h"

#include "base/Text.h"
#include "client/ConnectJsonObject.h"
#include "client/icons/UserIconCache.h"
#include "collection/data/CollectionDataManager.h"
#include "collection/data/MissionDataManager.h"
#include "match/data/BreakPlayData.h"
#include "modes/data/ArcadeData.h"
#include "modes/data/DailyDataManager.h"
#include "platform/Application.h"
#include "platform/storage/Preferences.h"
#include "records/data/GameHistoryData.h"
#include "ui/widgets/InputObject.h"

namespace luminar {
namespace {

constexpr int DIALOG_WIDTH = 640;
constexpr int DIALOG_HEIGHT = 480;
constexpr LabelParam LABEL_MSG_PARAM{
    .text = "データの引き継ぎを行います。\n「ユーザー名」と「お客様コード」を\n入力してください。",
    .pivot = Pivot::TOP,
    .pos = {0, 160, 0},
    .size = 28,
    .width = 600,
    .height = 105};
constexpr LabelParam LABEL_SEARCH_INPUT_PARAM{.size = 27, .height = 30, .font = LabelFont::MONOSPACED};
constexpr int INPUT_WIDTH = 320;
constexpr int INPUT_HEIGHT = 35;
// Holds for both fields, the name and the code.
constexpr int INPUT_LIMIT = 20;
constexpr Vec3 INPUT_NAME_POS{75, 20, 0};
constexpr Vec3 INPUT_CODE_POS{75, -40, 0};
constexpr float CAPTION_X = -170;
constexpr Vec3 BUTTON_EXEC_POS{0, -135, 0};
constexpr Vec3 BUTTON_CLOSE_POS{266, 180, 0};

constexpr int DIALOG_SUCCESS_WIDTH = 620;
constexpr int DIALOG_SUCCESS_HEIGHT = 380;
constexpr LabelParam LABEL_SUCCESS_PARAM{.text = "引き継ぎに成功しました。\nアプリを再起動して下さい。",
                                         .pos = {0, 60, 0}};
// Above this dialog, which `Init` puts at depth 0.
constexpr int MESSAGE_DEPTH = 10;
constexpr char FAILURE_MESSAGE[] =
    "データの引き継ぎに失敗しました。\n「ユーザー名」と「お客様コード」が\n正しいかご確認ください。";

// To be called only once the request has succeeded, since it deletes without asking. The flush
// stands at the end so that it covers the changes made before it; the player's next step is to
// quit.
void ForgetFormerAccount() {
    // The marks make the next start fetch these two, even if something should save them again before the game ends.
    ArcadeData::instance().updataFlg.Set();
    CollectionDataManager::instanse().updataFlg.Set();

    ArcadeData::instance().Delete();
    DailyDataManager::instance().Delete();
    MissionDataManager::instance().Delete();
    CollectionDataManager::instanse().Delete();
    GameHistoryData::instance().Delete();
    UserIconCache::instance().Delete();
    BreakPlayData::instanse().Clear();  // or its loss would be charged to the new account
    Preferences::Flush();
}

}  // namespace

void InheritInputDialog::Init() {
    InitWindow(DIALOG_WIDTH, DIALOG_HEIGHT, LABEL_MSG_PARAM);
    objInputName = AddInput("name_text", "text_user_name", INPUT_NAME_POS);
    objInputCode = AddInput("code_text", "text_customer_code", INPUT_CODE_POS);
    AddDecoLines(520, 66, -86);
    // The request outlasts this dialog, which hides meanwhile.
    AddButton("exec", TextIndex::EXECUTE, BUTTON_EXEC_POS,
              Bind(this, [this] { connectObject->Run(ConnectExecInherit()); }));
    AddCloseButton(BUTTON_CLOSE_POS);
    SetDepth(0);

    // The button above already refers to this object, but reads the member only when tapped, so it
    // may be made after the button.
    connectObject = ConnectJsonObject::CreateObject(node().parent());
    errorDialog = CommonNGUIDialog::CreateHidden(node().parent()).AtDepth(MESSAGE_DEPTH);
    CreateSuccessDialog();
}

// The caption takes its height from `pos`, which keeps it in line with the field; only its x is
// fixed.
InputObject& InheritInputDialog::AddInput(std::string_view key, std::string_view caption, Vec3 pos) {
    AddSprite(key, {.name = caption, .pos = {CAPTION_X, pos.y, 0}});
    InputObject& input = InputObject::Create(this, INPUT_WIDTH, INPUT_HEIGHT, LABEL_SEARCH_INPUT_PARAM).At(pos);
    input.SetDialogStyle();
    input.SetParam({.characterLimit = INPUT_LIMIT});
    // Line breaks are taken out of what was typed, so "ab", a break and "cd" are sent as "abcd".
    // The action refers to the input that holds it.
    input.SetHitAction([&input](const std::string& text) { input.SetValue(ReplaceAll(text, "\n", "")); });
    return AddView(input);
}

// The dialog gets one button, which quits, and no close button: the player is not led back into a
// game whose data has just been deleted.
void InheritInputDialog::CreateSuccessDialog() {
    dialogSuccess = CommonNGUIDialog::CreateObject(node().parent(), false);
    dialogSuccess->InitWindow(DIALOG_SUCCESS_WIDTH, DIALOG_SUCCESS_HEIGHT, LABEL_SUCCESS_PARAM);
    dialogSuccess->AddButton("confirm", TextIndex::APP_QUIT, {0, -60, 0}, Application::Quit);
    dialogSuccess->SetPos({0, -110, 0});
    dialogSuccess->SetDepth(MESSAGE_DEPTH);
}

// Runs on `connectObject`, because hiding this dialog would end a routine of its own.
Routine InheritInputDialog::ConnectExecInherit() {
    Hide();
    // The request goes out before the wait for the fade, so the two overlap: an answer that takes
    // longer than `FADE_TIME` is not delayed any further.
    Until answered = connectObject->Request(ConnectType::EXEC_INHERIT_CODE,
                                            {{CSK_NAME, objInputName->value()}, {CSK_CODE, objInputCode->value()}});
    co_await Seconds(FADE_TIME);  // a quick answer waits until this dialog has gone
    co_await answered;
    if (!connectObject->errorFlg) {
        ForgetFormerAccount();
        dialogSuccess->Show();
        co_return;
    }
    // Every error ends in this one message. After the tap the dialog returns, and nothing here has
    // emptied its fields, so a typing mistake can be corrected.
    co_await errorDialog->AwaitTap(FAILURE_MESSAGE);
    Show();
    errorDialog->Hide(0.1f);
}

}  // namespace luminar
