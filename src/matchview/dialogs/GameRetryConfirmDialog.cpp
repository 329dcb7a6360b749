/*
 * Lays itself out once, at Init: with lifeFlg it is taller and has a warning and hearts, without
 * it neither is made. The retry button runs the inherited OnClickRetry, which reports a loss where
 * one is due and then calls the actions stored by InitRetry.
 */
#include "matchview/dialogs/GameRetryConfirmDialog.h"

#include "client/FormKeys.h"
#include "client/RequestForm.h"
#include "matchview/dialogs/QuestionLayout.h"
#include "ui/life/LifeViewer.h"

namespace luminar {

namespace {

constexpr Vec3 LIFE_VIEWER_POS{0, 36, 0};
constexpr LabelParam LABEL_MSG_PARAM{.text = "本当にリトライしますか？", .width = 520, .height = 35};
constexpr LabelParam LABEL_WARNING_MSG_PARAM{.text = "1手打った後にリトライすると\n敗北としてライフが消費されます",
                                             .pos = {0, -68, 0},
                                             .size = 24,
                                             .width = 520,
                                             .height = 60};

}  // namespace

void GameRetryConfirmDialog::Init(Action setPlayCount, Action onRetry, Action onCancel, bool lifeFlg) {
    const QuestionLayout& layout = lifeFlg ? LIFE_QUESTION : PLAIN_QUESTION;
    InitWindow(layout.width, layout.height, LABEL_MSG_PARAM);
    InitRetry(std::move(setPlayCount), std::move(onRetry));
    labelMsg->SetPosition(layout.messagePos);
    AddButton("retry", TextIndex::RETRY, SeType::SELECT_2, layout.acceptPos,
              Bind(this, &GameRetryConfirmDialog::OnClickRetry));
    AddButton("cancel", TextIndex::CANCEL, SeType::CANCEL, layout.cancelPos, std::move(onCancel));
    if (lifeFlg) {
        dialog->AddLabel("warning", LABEL_WARNING_MSG_PARAM);
        // The base reads this too: while it is empty, OnClickRetry leaves out its pause for the
        // heart.
        viewerLife = dialog->AddView(LifeViewer::Create(dialog, true).At(LIFE_VIEWER_POS));
    }
    SetDepth(0);
}

// Reached through the base's SetConnectObject. The base fills in the game and the result, and this
// adds the use of a life to every report.
RequestForm GameRetryConfirmDialog::LossForm() const {
    RequestForm form = RetryingDialog::LossForm();
    form.Set(CSK_USE_LIFE, 1);
    return form;
}

}  // namespace luminar
