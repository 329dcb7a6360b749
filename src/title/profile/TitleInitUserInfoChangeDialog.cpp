/*
 * Builds the welcome dialog from texts, the publicity notice, the player's own icon and a name
 * field. It decides nothing itself: taps on the icon and on the button go to the two actions given
 * to Init, and the owner reads the name back with GetUserName. The owner also locks and unlocks
 * the controls around an icon change.
 */
#include "title/profile/TitleInitUserInfoChangeDialog.h"

#include "client/icons/GameUserIconObject.h"
#include "core/user/UserData.h"
#include "title/profile/PublicityWarning.h"
#include "ui/widgets/InputObject.h"

namespace luminar {
namespace {

constexpr LabelParam LABEL_MSG_PARAM{
    .text = "リバーシ LUMINARへようこそ。\nあなたのアイコンと名前を決めて下さい\n※タップで変更します。",
    .pivot = Pivot::TOP,
    .pos = {0, 310, 0},
    .width = 550,
    .height = 105};
constexpr LabelParam LABEL_OPTION_PARAM{.text = "入力した情報は、後で「マイデータ」\nから変更することができます。",
                                        .pivot = Pivot::TOP,
                                        .pos = {0, -200, 0},
                                        .size = 24,
                                        .width = 550,
                                        .height = 54};
constexpr LabelParam LABEL_INPUT_PARAM{
    .text = "ニックネーム入力", .size = 27, .height = 30, .font = LabelFont::MONOSPACED};
constexpr Vec3 ICON_POS{-150, 125, 0};
constexpr Vec3 INPUT_POS{90, 125, 0};
// The notice's plate is 240 high, so it reaches from 50 down to -190 and ends 10 above the option
// text, whose top is at -200.
constexpr float WARNING_Y = -70;
constexpr Vec3 BUTTON_OK_POS{0, -300, 0};
constexpr int NAME_LIMIT = 12;

}  // namespace

void TitleInitUserInfoChangeDialog::Init(Action onClickIcon, Action onButtonOk) {
    InitWindow(660, 780, LABEL_MSG_PARAM);
    AddLabel("option", LABEL_OPTION_PARAM);
    AddPublicityWarning(*this, WARNING_Y);
    AddButton("ok", TextIndex::DECIDE, BUTTON_OK_POS, std::move(onButtonOk));

    iconUser = AddView(GameUserIconObject::Create(this, UserData::OwnId(), IconType::PLAYER).At(ICON_POS));
    // The id is ignored because the icon shown here is always the player's own.
    iconUser->SetClickAction([onClickIcon](const std::string& /*userId*/) { onClickIcon(); });
    inputName = AddView(InputObject::Create(this, 300, 35, LABEL_INPUT_PARAM).At(INPUT_POS));
    inputName->SetDialogStyle();
    inputName->SetParam({.characterLimit = NAME_LIMIT});
    SetDepth(0);
}

// The base call alone is not relied on for the icon and the field, which are switched one by one;
// a further input view added here would need its own line.
void TitleInitUserInfoChangeDialog::SetClickActionEnableAll(bool enabled) {
    CommonNGUIDialog::SetClickActionEnableAll(enabled);
    iconUser->SetClickActionEnable(enabled);
    inputName->SetHitEnable(enabled);
}

// The text is neither trimmed nor checked here; RegistrationFlow::OnClickOk turns an empty one
// away.
std::string TitleInitUserInfoChangeDialog::GetUserName() const {
    return inputName->value();
}

void TitleInitUserInfoChangeDialog::UpdateUserIcon() {
    iconUser->SetIcon();
}

}  // namespace luminar
