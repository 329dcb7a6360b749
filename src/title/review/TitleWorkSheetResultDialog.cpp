/*
 * Shows one of two thank-you messages with a single button, and needs `SelectMessageParam` to be
 * called before it is shown, since `Init` sets no text.
 */
#include "title/review/TitleWorkSheetResultDialog.h"

#include "base/Text.h"
#include "core/GlobalData.h"

namespace luminar {
namespace {

constexpr LabelParam LABEL_MSG_PARAM{.pivot = Pivot::TOP, .pos = {0, 130, 0}, .width = 580, .height = 175};
constexpr char YES_MESSAGE[] =
    "ありがとうございます！\n"
    "「リバーシ　ルミナール」を\n"
    "もっと楽しんで\n"
    "いただくためにライフを{0}個\n"
    "プレゼントさせていただきます。";
constexpr char NO_MESSAGE[] =
    "残念です。\n「リバーシ　ルミナール」を楽しんで\nいただくためにライフを{0}個\nプレゼントさせていただきます。";

}  // namespace

void TitleWorkSheetResultDialog::Init(Action onConfirm) {
    InitWindow(620, 420, LABEL_MSG_PARAM);
    AddButton("confirm", TextIndex::RECOVERY_LIFE, {0, -110, 0}, std::move(onConfirm));
    SetDepth(0);
}

void TitleWorkSheetResultDialog::SelectMessageParam(bool enjoysGame) {
    // The number of lives is read at each call and replaces `{0}`, so a value of 3 gives 「ライフを3個」.
    SetMessage(Format(enjoysGame ? YES_MESSAGE : NO_MESSAGE, GlobalData::instance().serverConstantsData.reviewLife));
}

}  // namespace luminar
