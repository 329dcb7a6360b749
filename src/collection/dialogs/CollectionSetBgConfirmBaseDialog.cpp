/*
 * Builds the window with its question and its two buttons. `Init` has to come before
 * `SetOnOkAction` and `SetOnCancelAction`, since both go through the buttons that it makes.
 */
#include "collection/dialogs/CollectionSetBgConfirmBaseDialog.h"

namespace luminar {

namespace {

constexpr LabelParam LABEL_MSG_PARAM{
    .text = "この画像を盤面に設定しますか？", .pos = {0, 50, 0}, .width = 520, .height = 100};
constexpr Vec3 BUTTON_DEFAULT_OK_POS{-120, -50, 0};
constexpr Vec3 BUTTON_DEFAULT_CANCEL_POS{120, -50, 0};

}  // namespace

void CollectionSetBgConfirmBaseDialog::Init() {
    InitWindow(DIALOG_DEFAULT_WIDTH, DIALOG_DEFAULT_HEIGHT, LABEL_MSG_PARAM);
    buttonOk = AddButton("ok", TextIndex::YES, SeType::SELECT_2, BUTTON_DEFAULT_OK_POS);
    buttonCancel = AddButton("cancel", TextIndex::NO, SeType::CANCEL, BUTTON_DEFAULT_CANCEL_POS);
}

}  // namespace luminar
