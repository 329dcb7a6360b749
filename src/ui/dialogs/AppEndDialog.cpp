/*
 * Hands a fixed question about quitting, with the actions for yes and no, to InitQuestion.
 */
#include "ui/dialogs/AppEndDialog.h"

namespace luminar {

namespace {

constexpr LabelParam LABEL_MSG_PARAM{.text = "アプリを終了しますか？", .pos = {0, 50, 0}, .width = 540};

}  // namespace

void AppEndDialog::Init(Action onClickYes, Action onClickNo) {
    InitQuestion(LABEL_MSG_PARAM, std::move(onClickYes), std::move(onClickNo));
}

}  // namespace luminar
