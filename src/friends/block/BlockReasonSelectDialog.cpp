/*
 * Lists the reasons as one button each and remembers the index of the last one pressed. A press
 * stores its index and then runs the same action as the close button, so the owner learns of both
 * in one way and reads the result through `selected`.
 */
#include "friends/block/BlockReasonSelectDialog.h"

#include <array>

#include "base/Numbers.h"
#include "base/Text.h"

namespace luminar {

namespace {

constexpr int DIALOG_WIDTH = 600;
constexpr int DIALOG_HEIGHT = 600;
constexpr Vec3 BUTTON_CLOSE_POS{246, 240, 0};
constexpr LabelParam LABEL_TITLE_PARAM{
    .text = BlockReasonSelectDialog::PROMPT, .pivot = Pivot::TOP, .pos = {0, 210, 0}, .width = 580, .height = 105};
constexpr int BUTTON_TOP_Y = 110;
// Negative, so the rows go down: the five buttons stand at 110, 34, -42, -118 and -194.
constexpr int BUTTON_OFFSET_Y = -76;
constexpr int BUTTON_WIDTH = 400;
constexpr int BUTTON_TEXT_SIZE = 26;

/// The last holds until another is chosen.
constexpr auto BLOCK_REASON_TABLE = std::to_array<BlockReasonSelectDialog::Reason>({
    {"迷惑なスタンプ", 2},
    {"不必要にプレイに時間をかける", 3},
    {"不快なユーザー名", 4},
    {"不快なアイコン画像", 5},
    {"その他", 1},
});

}  // namespace

void BlockReasonSelectDialog::Init(const Action& onClose) {
    InitWindow(DIALOG_WIDTH, DIALOG_HEIGHT);
    AddCloseButton(BUTTON_CLOSE_POS, onClose);
    AddLabel("title", LABEL_TITLE_PARAM);
    for (int index = 0; index < Count(BLOCK_REASON_TABLE); ++index) {
        // Takes `onClose` by value, since the click comes long after the reference passed to
        // `Init` has ended.
        const auto onClick = [this, index, onClose] {
            // Before `onClose`, whose handler may read `selected` and would otherwise see the
            // earlier reason.
            selectConstId = index;
            onClose();
        };
        const Vec3 pos(0, BUTTON_TOP_Y + index * BUTTON_OFFSET_Y, 0);
        CommonNGUIButton& button = AddButton(Format("select_{0}", index), TextIndex::EMPTY, pos, Bind(this, onClick));
        button.SetSize(BUTTON_WIDTH, CommonNGUIButton::DEFAULT_HEIGHT);
        button.SetText(BLOCK_REASON_TABLE[index].text, BUTTON_TEXT_SIZE);
    }
    // Index 4 of five, whose code is 1. A reason is thus selected before any button is pressed.
    selectConstId = Count(BLOCK_REASON_TABLE) - 1;
    SetDepth(0);
}

const BlockReasonSelectDialog::Reason& BlockReasonSelectDialog::selected() const {
    // The index comes only from `Init` and its loop, so it stays within the table. The table is
    // static, so the reference stays valid.
    return BLOCK_REASON_TABLE[selectConstId];
}

}  // namespace luminar
