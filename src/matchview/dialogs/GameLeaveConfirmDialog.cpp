/*
 * Asks whether to leave, in one of two layouts: a plain one, and a taller one with hearts and a
 * warning. Init builds the parts of both and starts with the plain one; SetViewLife then only
 * moves, rewords and toggles them. A press on leave locks input, plays the loss of a heart if
 * hearts are on show, and then calls the owner's action.
 */
#include "matchview/dialogs/GameLeaveConfirmDialog.h"

#include "matchview/dialogs/QuestionLayout.h"
#include "ui/life/LifeViewer.h"

namespace luminar {

namespace {

constexpr Vec3 LIFE_VIEWER_POS{0, 30, 0};
constexpr LabelParam LABEL_PARAM_MSG{.text = "本当に退室しますか？"};
constexpr LabelParam LABEL_WARNING_MSG_PARAM_1{
    .text = "退室をすると敗北としてライフが消費されます", .pos = {0, -68, 0}, .size = 24, .width = 520, .height = 30};
constexpr LabelParam LABEL_WARNING_MSG_PARAM_2{
    .text = "退室をすると敗北としてライフが消費され\nランキングポイントも入りません",
    .pos = {0, -70, 0},
    .size = 24,
    .width = 520,
    .height = 52};

}  // namespace

void GameLeaveConfirmDialog::Init(Action onLeave, Action onCancel) {
    onClickLeave = std::move(onLeave);
    InitWindow(PLAIN_QUESTION.width, PLAIN_QUESTION.height, LABEL_PARAM_MSG);
    buttonLeave = AddButton("leave", TextIndex::LEAVE, SeType::SELECT_2, PLAIN_QUESTION.acceptPos,
                            Bind(this, &GameLeaveConfirmDialog::OnClickLeave));
    buttonCancel =
        AddButton("cancel", TextIndex::CANCEL, SeType::CANCEL, PLAIN_QUESTION.cancelPos, std::move(onCancel));
    labelWarningMsg = dialog->AddLabel("warning", LABEL_WARNING_MSG_PARAM_1);
    viewerLife = dialog->AddView(LifeViewer::Create(dialog, true).At(LIFE_VIEWER_POS));
    SetViewLife(false, GameMode::ONLINE_FREE);
    SetDepth(0);
}

// Needs the parts that Init makes. It may be called again at any time to switch either way, as
// every position is set anew.
void GameLeaveConfirmDialog::SetViewLife(bool costsLife, GameMode gameMode) {
    viewLife = costsLife;
    const QuestionLayout& layout = viewLife ? LIFE_QUESTION : PLAIN_QUESTION;
    dialog->SetSize(layout.width, layout.height);
    labelMsg->SetPosition(layout.messagePos);
    buttonLeave->SetPosition(layout.acceptPos);
    buttonCancel->SetPosition(layout.cancelPos);
    labelWarningMsg->SetParam(gameMode == GameMode::ONLINE_RANKING ? LABEL_WARNING_MSG_PARAM_2
                                                                   : LABEL_WARNING_MSG_PARAM_1);
    SetActiveAll(viewLife, labelWarningMsg, viewerLife);
}

Routine GameLeaveConfirmDialog::OnClickLeave() {
    // Without a leave action the press does nothing, and input stays on.
    if (!onClickLeave) co_return;
    // Keeps a second press from starting this again during the waits below. Nothing here turns
    // input back on.
    SetHitEnable(false);
    if (viewLife) {
        co_await viewerLife->UseLifeAnimetion();
        co_await Seconds(1);  // let the player see the heart go
    }
    onClickLeave();
}

}  // namespace luminar
