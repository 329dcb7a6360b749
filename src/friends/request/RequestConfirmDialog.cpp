/*
 * Builds the yes and cancel buttons once and swaps the question through SetType. Init starts with
 * REQUEST, so the dialog has a message even before a caller chooses.
 */
#include "friends/request/RequestConfirmDialog.h"

#include "base/Numbers.h"

namespace luminar {

namespace {

/// Clear of the screen's edges, as the other dialogs are.
constexpr int DIALOG_WIDTH = 620;
constexpr int DIALOG_HEIGHT = 400;
constexpr LabelParam LABEL_MSG_PARAM{.pivot = Pivot::TOP, .pos = {0, 100, 0}, .width = 540, .height = 70};
/// By `Type`.
constexpr std::string_view LABEL_TPYE_TEXT[]{
    "友達申請を行います。\nよろしいでしょうか。",
    "ブロックを行います。\nよろしいでしょうか。",
};
constexpr Vec3 BUTTON_YES_POS{-130, -100, 0};
constexpr Vec3 BUTTON_CANCEL_POS{130, -100, 0};

}  // namespace

void RequestConfirmDialog::Init(Action onYes, Action onCancel) {
    InitWindow(DIALOG_WIDTH, DIALOG_HEIGHT, LABEL_MSG_PARAM);
    AddButton("yes", TextIndex::YES, BUTTON_YES_POS, std::move(onYes));
    AddButton("cancel", TextIndex::CANCEL, BUTTON_CANCEL_POS, std::move(onCancel));
    SetType(Type::REQUEST);
    SetDepth(0);
}

// Stores the kind along with its text, so that type() still matches the question on view when YES
// is tapped. The texts are indexed by the enum's order.
void RequestConfirmDialog::SetType(Type kind) {
    confirmType = kind;
    SetMessage(LABEL_TPYE_TEXT[ToInt(kind)]);
}

}  // namespace luminar
