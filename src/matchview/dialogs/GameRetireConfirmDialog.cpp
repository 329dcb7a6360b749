/*
 * Builds the question asked before giving up, with both buttons bound directly to the owner's
 * actions and a warning added only on request.
 */
#include "matchview/dialogs/GameRetireConfirmDialog.h"

#include "matchview/dialogs/QuestionLayout.h"

namespace luminar {

namespace {

constexpr LabelParam LABEL_MSG_PARAM{
    .text = "本当に諦めますか？", .pivot = Pivot::TOP, .pos = {0, 80, 0}, .width = 560, .height = 35};
constexpr LabelParam LABEL_WARNING_MSG_PARAM{.text = "1手打った後にリタイアすると\n敗北としてライフが消費されます",
                                             .pos = {0, 6, 0},
                                             .size = 24,
                                             .width = 520,
                                             .height = 60};

}  // namespace

void GameRetireConfirmDialog::Init(Action onClickRetire, Action onClickCancel, bool lifeFlg) {
    InitWindow(PLAIN_QUESTION.width, PLAIN_QUESTION.height, LABEL_MSG_PARAM);
    AddButton("retire", TextIndex::RETIRE, SeType::SELECT_2, PLAIN_QUESTION.acceptPos, std::move(onClickRetire));
    AddButton("cancel", TextIndex::CANCEL, SeType::CANCEL, PLAIN_QUESTION.cancelPos, std::move(onClickCancel));
    // The flag is not kept: the warning is either made here or absent for good.
    if (lifeFlg) dialog->AddLabel("warning", LABEL_WARNING_MSG_PARAM);
    SetDepth(0);
}

}  // namespace luminar
