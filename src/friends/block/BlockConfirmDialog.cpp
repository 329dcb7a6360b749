/*
 * Shows the user to be blocked together with the reason chosen, and trades places with a separate
 * list when the reason field is touched. `ShowSelectDialog` hides this dialog and brings up the
 * list; the list's close action runs `HideSelectDialog`, which copies the choice into the field
 * and comes back. The choice itself lives in the list, and this dialog only reads it.
 */
#include "friends/block/BlockConfirmDialog.h"

#include "core/util/ReversiUtil.h"

namespace luminar {

namespace {

constexpr int DIALOG_WIDTH = 620;
constexpr int DIALOG_NORMAL_HEIGHT = 540;
constexpr char LABEL_MSG_BLOCK_TEXT[] = "このプレイヤーをブロックします";
constexpr std::string_view LABEL_MSG_BLOCK_TEXT_2 = BlockReasonSelectDialog::PROMPT;
constexpr LabelParam LABEL_MSG_PARAM{
    .text = LABEL_MSG_BLOCK_TEXT, .pivot = Pivot::TOP, .pos = {0, 190, 0}, .width = 500, .height = 35};
constexpr Vec3 CARD_POS{0, 70, 0};
constexpr UserCard::Layout CARD_LAYOUT{.textDrop = 10};
constexpr LabelParam LABEL_PROMPT_PARAM{
    .text = LABEL_MSG_BLOCK_TEXT_2, .pivot = Pivot::TOP, .pos = {0, -20, 0}, .width = 500, .height = 35};
constexpr Vec3 REASON_POS{0, -90, 0};
// Shares its position with the label of the chosen reason, so that the text lies on the field.
constexpr SpriteParam SP_INPUT_BG{
    .name = "window_input_field", .type = SpriteType::SLICED, .pos = REASON_POS, .width = 414, .height = 55};
constexpr LabelParam LABEL_SELECT_PARAM{.pos = REASON_POS, .size = 28, .width = 580, .height = 35};
constexpr Vec3 BUTTON_CLOSE_POS{256, 210, 0};
constexpr Vec3 BUTTON_BLOCK_POS{-130, -170, 0};
constexpr Vec3 BUTTON_CANCEL_POS{130, -170, 0};

/// Shorter than a fade: a dialog that has gone runs no routine.
constexpr float SWAP_TIME = 0.2f;

}  // namespace

void BlockConfirmDialog::Init(Action onBlock, const Action& onClose) {
    InitWindow(DIALOG_WIDTH, DIALOG_NORMAL_HEIGHT);
    // Comes first, because the reason label below takes its first text from the list and
    // `SetDepth` passes through it.
    blockReasonSelectDialog =
        BlockReasonSelectDialog::CreateHidden(node().parent(), Bind(this, &BlockConfirmDialog::HideSelectDialog));

    AddLabel("msg", LABEL_MSG_PARAM);
    card = AddView(UserCard::Create(this, CARD_LAYOUT).At(CARD_POS));
    AddLabel("msg_2", LABEL_PROMPT_PARAM);
    spInputBg = AddSprite("input_bg", SP_INPUT_BG);
    spInputBg->MakeTouchable(spInputBg->size(), Bind(this, &BlockConfirmDialog::ShowSelectDialog));
    labelSelect = AddLabel("select", LABEL_SELECT_PARAM, blockReasonSelectDialog->selected().text);

    AddCloseButton(BUTTON_CLOSE_POS, onClose);
    // Only this button uses `onBlock`, so it can be moved; `onClose` serves both the cross and the
    // cancel button.
    AddButton("block", TextIndex::BLOCK, BUTTON_BLOCK_POS, std::move(onBlock));
    AddButton("cancel", TextIndex::CANCEL, BUTTON_CANCEL_POS, onClose);
    SetDepth(0);
}

int BlockConfirmDialog::SetDepth(int depth) {
    // The list starts from the depth that the dialog's own parts return, and its result goes back
    // to the caller, so whatever is stacked next counts both.
    return blockReasonSelectDialog->SetDepth(CommonNGUIDialog::SetDepth(depth));
}

// The reason field too, or the list could be opened over whatever follows a closing dialog.
void BlockConfirmDialog::SetClickActionEnableAll(bool enabled) {
    CommonNGUIDialog::SetClickActionEnableAll(enabled);
    ReversiUtil::SetHitEnable(spInputBg->node(), enabled);
}

Routine BlockConfirmDialog::ShowSelectDialog() {
    Hide();
    // The routine runs on the dialog that is being hidden, so the list has to be opened before the
    // fade is over.
    co_await Seconds(SWAP_TIME);
    blockReasonSelectDialog->Show();
}

Routine BlockConfirmDialog::HideSelectDialog() {
    // Has to precede the wait: the dialog may have gone inactive while the list was up, and then
    // the routine would not get as far as `Show`.
    SetActive(true);
    // Set before the dialog reappears. If the list was closed without a choice, this writes the
    // same text again.
    labelSelect->SetText(blockReasonSelectDialog->selected().text);
    blockReasonSelectDialog->Hide();
    co_await Seconds(SWAP_TIME);
    Show();
}

}  // namespace luminar
