/*
 * Builds a question with two buttons, each bound straight to the action its owner passed in, so
 * this class takes no step of its own when one is pressed.
 */
#include "matchview/dialogs/GameGiveUpConfirmDialog.h"

#include "matchview/dialogs/QuestionLayout.h"

namespace luminar {

namespace {

constexpr LabelParam LABEL_MSG_PARAM{.text = "本当に投了しますか？\n※敗北としてライフが消費されます",
                                     .pivot = Pivot::TOP,
                                     .pos = {0, 80, 0},
                                     .width = 560,
                                     .height = 70};

}  // namespace

void GameGiveUpConfirmDialog::Init(Action onClickRetire, Action onClickCancel) {
    InitWindow(DEFAULT_WIDTH, DEFAULT_HEIGHT, LABEL_MSG_PARAM);
    AddButton("giveup", TextIndex::SURRENDER, SeType::SELECT_2, PLAIN_QUESTION.acceptPos, std::move(onClickRetire));
    AddButton("cancel", TextIndex::CANCEL, SeType::CANCEL, PLAIN_QUESTION.cancelPos, std::move(onClickCancel));
    // Comes after the label and both buttons are added, so that they are there to be given their
    // depths.
    SetDepth(0);
}

}  // namespace luminar
