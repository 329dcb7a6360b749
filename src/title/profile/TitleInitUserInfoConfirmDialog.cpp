/*
 * Builds a two-button dialog whose message Init leaves without text, so SetUserName has to run
 * before the dialog is shown; it puts the name on the first line, above the question.
 */
#include "title/profile/TitleInitUserInfoConfirmDialog.h"

#include "base/Text.h"

namespace luminar {
namespace {

constexpr LabelParam LABEL_MSG_PARAM{.pivot = Pivot::TOP, .pos = {0, 100, 0}, .width = 550, .height = 105};

}  // namespace

void TitleInitUserInfoConfirmDialog::Init(Action onYes, Action onNo) {
    InitWindow(DEFAULT_WIDTH, DEFAULT_HEIGHT, LABEL_MSG_PARAM);
    AddButton("yes", TextIndex::DECIDE, {-125, -100, 0}, std::move(onYes));
    AddButton("no", TextIndex::CANCEL, {125, -100, 0}, std::move(onNo));
    SetDepth(0);
}

void TitleInitUserInfoConfirmDialog::SetUserName(std::string_view userName) {
    SetMessage(Format("{0}\nで名前登録を行います。\nよろしいでしょうか？", userName));
}

}  // namespace luminar
