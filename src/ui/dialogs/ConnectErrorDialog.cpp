/*
 * Fills a system question with the text about a failed connection and, in debug builds, hangs a
 * second label with the cause under it.
 */
#include "ui/dialogs/ConnectErrorDialog.h"

#include "platform/Application.h"

namespace luminar {

namespace {

constexpr LabelParam LABEL_MSG_PARAM{
    .text = "通信エラーです。\n再通信しますか？", .pivot = Pivot::TOP, .pos = {0, 90, 0}, .width = 540, .height = 560};
// With the pivot at its top, the box runs from y -190 down to -460.
constexpr LabelParam DEB_LABEL_MSG_PARAM{.pivot = Pivot::TOP,
                                         .pos = {0, -190, 0},
                                         .size = 21,
                                         .width = 600,
                                         .height = 270,
                                         .color = Color::WHITE,
                                         .effect = LabelEffect::OUTLINE,
                                         .depth = 2 * SystemQuestion::DEPTH};

}  // namespace

void ConnectErrorDialog::Init(Action onClickYes, Action onClickNo) {
    InitQuestion(LABEL_MSG_PARAM, std::move(onClickYes), std::move(onClickNo));
}

void ConnectErrorDialog::DebugSetMessage(std::string_view text) {
    if (!Application::IsDebugBuild()) return;
    // Made on the first call and reused afterwards, since a second label under the key "deb" would
    // not be registered.
    if (!labelDebMsg) labelDebMsg = dialog->AddLabel("deb", DEB_LABEL_MSG_PARAM);
    labelDebMsg->SetText(text);
}

}  // namespace luminar
