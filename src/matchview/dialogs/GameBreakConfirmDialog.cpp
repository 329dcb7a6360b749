/*
 * Builds a two-button question window on the shared `PLAIN_QUESTION` layout, with each button tied
 * directly to the caller's action.
 */
#include "matchview/dialogs/GameBreakConfirmDialog.h"

#include "matchview/dialogs/QuestionLayout.h"

namespace luminar {

namespace {

constexpr LabelParam LABEL_MSG_PARAM{
    .text = "中断しますか？", .pivot = Pivot::TOP, .pos = {0, 80, 0}, .width = 560, .height = 35};

}  // namespace

void GameBreakConfirmDialog::Init(Action onClickBreak, Action onClickCancel) {
    InitWindow(PLAIN_QUESTION.width, PLAIN_QUESTION.height, LABEL_MSG_PARAM);
    AddButton("break", TextIndex::BREAK, SeType::SELECT_2, PLAIN_QUESTION.acceptPos, std::move(onClickBreak));
    AddButton("cancel", TextIndex::CANCEL, SeType::CANCEL, PLAIN_QUESTION.cancelPos, std::move(onClickCancel));
    // Comes last, when the window and both buttons exist to be given their depths.
    SetDepth(0);
}

}  // namespace luminar
