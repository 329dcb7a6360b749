/*
 * Fills a yes/no window with one of three pairs of texts and reports either button through a
 * single callback. Init puts in the stamp-only wording; the Change methods replace title and
 * message together, so they need the labels Init makes.
 */
#include "matchview/stamps/StampOffConfirmDialog.h"

#include "ui/buttons/CommonNGUIButton.h"

namespace luminar {
namespace {

constexpr int DIALOG_WIDTH = 640;
constexpr int DIALOG_HEIGHT = 400;
constexpr LabelParam LABEL_TITLE_PARAM{.pos = {0, 80, 0}, .width = 540};
// Hung by its top edge, so the text grows downwards from -80, below the buttons, and has 48 for
// its two lines.
constexpr LabelParam LABEL_MSG_PARAM{.pivot = Pivot::TOP, .pos = {0, -80, 0}, .size = 21, .width = 540, .height = 48};
constexpr Vec3 BUTTON_YES_POS{-125, -20, 0};
constexpr Vec3 BUTTON_NO_POS{125, -20, 0};

constexpr char LABEL_TITLE_STAMP_TEXT[] = "スタンプの表示をオフにしますか？";
constexpr char LABEL_MSG_STAMP_TEXT[] =
    "オフにするとあなたのスタンプだけでなく、\n相手からのスタンプも表示されなくなります。";
constexpr char LABEL_TITLE_STAMP_AND_CHAT_OFF_TEXT[] = "スタンプやチャットをオフにしますか？";
constexpr char LABEL_MSG_STAMP_AND_CHAT_OFF_TEXT[] =
    "オフにするとあなただけでなく相手からの\nスタンプとチャットも表示されなくなります。";
constexpr char LABEL_TITLE_STAMP_AND_CHAT_ON_TEXT[] = "スタンプやチャットをオンにしますか？";
constexpr char LABEL_MSG_STAMP_AND_CHAT_ON_TEXT[] =
    "オンにするとあなただけでなく相手からの\nスタンプとチャットも表示されます。";

}  // namespace

void StampOffConfirmDialog::Init() {
    InitWindow(DIALOG_WIDTH, DIALOG_HEIGHT);
    labelTitle = AddLabel("title", LABEL_TITLE_PARAM, LABEL_TITLE_STAMP_TEXT);
    labelMsg = AddLabel("msg", LABEL_MSG_PARAM, LABEL_MSG_STAMP_TEXT);
    AddYesNoButtons(BUTTON_YES_POS, BUTTON_NO_POS);
    // Must follow AddYesNoButtons, which makes the button.
    buttonNo->SetSeType(SeType::CANCEL);
    SetDepth(0);
}

// Each button keeps its own copy of the callback, so the caller's may go out of scope. Like the
// Change methods, this has to come after Init.
void StampOffConfirmDialog::SetClickAction(Callback<bool> onAnswer) {
    SetClickActionYes([=] { onAnswer(true); });
    SetClickActionNo([=] { onAnswer(false); });
}

void StampOffConfirmDialog::ChangeStampAndChatOffMessage() {
    labelTitle->SetText(LABEL_TITLE_STAMP_AND_CHAT_OFF_TEXT);
    labelMsg->SetText(LABEL_MSG_STAMP_AND_CHAT_OFF_TEXT);
}

void StampOffConfirmDialog::ChangeStamoAndChatOnMessage() {
    labelTitle->SetText(LABEL_TITLE_STAMP_AND_CHAT_ON_TEXT);
    labelMsg->SetText(LABEL_MSG_STAMP_AND_CHAT_ON_TEXT);
}

}  // namespace luminar
