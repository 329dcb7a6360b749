/*
 * Builds a dialog that shows who sent a friend request and offers three answers, each wired
 * straight to an action of the caller. `Init` has to come before `SetData`, which fills the card
 * made there. The dialog neither changes the request nor closes itself on an answer; both are left
 * to the actions.
 */
#include "friends/dialogs/FriendReserveDialog.h"

namespace luminar {

namespace {

constexpr int DIALOG_WIDTH = 620;
constexpr int DIALOG_HEIGHT = 520;
constexpr LabelParam LABEL_TITLE_PARAM{
    .text = "以下のプレイヤーから\n友達申請が届いています。", .pos = {0, 160, 0}, .width = 500, .height = 70};
constexpr Vec3 CARD_POS{0, 55, 0};
// Within the card this puts the captions at 49 and -11 and the texts at 23 and -37.
constexpr UserCard::Layout CARD_LAYOUT{.textDrop = 7, .captionRise = 19, .textHeight = 30};
constexpr LabelParam LABEL_MSG_PARAM{.text =
                                         "「承認」をすると、友達になります。\n"
                                         "「保留」をすると、後で再度選択出来ます。\n"
                                         "「削除」をすると、申請を削除します。",
                                     .pivot = Pivot::TOP,
                                     .pos = {0, -25, 0},
                                     .size = 24,
                                     .width = 500,
                                     .height = 90};
constexpr Vec3 BUTTON_OK_POS{-165, -160, 0};
constexpr Vec3 BUTTON_RESERVE_POS{0, -160, 0};
constexpr Vec3 BUTTON_REMOVE_POS{165, -160, 0};
// The buttons' centres are 165 apart, so this width leaves a gap of 5 between them.
constexpr int BUTTON_WIDTH = 160;

}  // namespace

void FriendReserveDialog::Init(Action onOk, Action onReserve, Action onRemove) {
    InitWindow(DIALOG_WIDTH, DIALOG_HEIGHT);
    AddLabel("title", LABEL_TITLE_PARAM);
    card = AddView(UserCard::Create(this, CARD_LAYOUT).At(CARD_POS));
    AddLabel("msg", LABEL_MSG_PARAM);
    // Three buttons have to share the row, so all get the same width in place of their default
    // one.
    ForEachPart([](CommonNGUIButton& button) { button.SetSize(BUTTON_WIDTH, CommonNGUIButton::DEFAULT_HEIGHT); },
                AddButton("ok", TextIndex::ACCEPT, BUTTON_OK_POS, std::move(onOk)),
                AddButton("reserve", TextIndex::KEEP, BUTTON_RESERVE_POS, std::move(onReserve)),
                AddButton("remove", TextIndex::DELETE, SeType::CANCEL, BUTTON_REMOVE_POS, std::move(onRemove)));
    SetDepth(0);
}

}  // namespace luminar
