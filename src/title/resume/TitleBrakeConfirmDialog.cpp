/*
 * Builds the dialog about an interrupted game in two steps. Init adds only the window and the
 * close button; either Offer or TellLapsed must then follow, to set the message and add the
 * remaining buttons. Each call adds buttons, so a dialog takes one such call: after both, the
 * centre button would stand in one row with the left and right ones.
 */
#include "title/resume/TitleBrakeConfirmDialog.h"

namespace luminar {
namespace {

constexpr LabelParam LABEL_PARAM_MSG{.pivot = Pivot::TOP, .pos = {0, 140, 0}, .width = 520, .height = 200};
constexpr Vec3 BUTTON_LEFT_POS{-130, -144, 0};
constexpr Vec3 BUTTON_RIGHT_POS{130, -144, 0};
constexpr Vec3 BUTTON_CENTOR_POS{0, -144, 0};
constexpr Vec3 BUTTON_CLOSE_POS{266, 184, 0};

/// What the offer says of a game of that mode; none when there is nothing to offer.
std::string_view OfferMessage(GameMode gameMode) {
    switch (gameMode) {
    case GameMode::ONLINE_FREE:
    case GameMode::ONLINE_RANKING:
        return "全国対戦の中断データがあります。\n"
               "再開しますか？\n\n※再開しない場合破棄されます";
    case GameMode::ONLINE_PASSWORD:
        return "合言葉対戦の中断データがあります。\n"
               "再開しますか？\n\n※再開しない場合破棄されます";
    case GameMode::LOCAL_FRIEND:
        return "対面対戦の中断データがあります。\n"
               "再開しますか？\n\n※再開しない場合破棄されます";
    case GameMode::DAILY:
        return "デイリーの中断データがあります。\n"
               "再開しますか？\n\n※再開しない場合破棄されます";
    case GameMode::ARCADE:
        return "チャレンジの中断データがあります。\n"
               "再開しますか？\n\n※再開しない場合破棄されます";
    default: return "";
    }
}

}  // namespace

// Asks the message switch instead of keeping a list of its own, so the modes that can be offered
// and those that have a text cannot drift apart. A new mode becomes resumable by getting a case
// there.
bool TitleBrakeConfirmDialog::CanOffer(GameMode gameMode) {
    return !OfferMessage(gameMode).empty();
}

void TitleBrakeConfirmDialog::Init(Action onClose) {
    InitWindow(640, 480, LABEL_PARAM_MSG);
    AddCloseButton(BUTTON_CLOSE_POS, std::move(onClose));
}

void TitleBrakeConfirmDialog::Offer(GameMode gameMode, Action onResume, Action onDestroy) {
    SetMessage(OfferMessage(gameMode));
    AddButton("resum", TextIndex::RESUME, BUTTON_LEFT_POS, std::move(onResume));
    AddButton("destroy", TextIndex::DESTORY, BUTTON_RIGHT_POS, std::move(onDestroy));
}

// There is nothing left to choose, so one button stands in the middle. The saved game is not
// cleared here: ResumeFlow binds `onConfirm` to Forget, which does that.
void TitleBrakeConfirmDialog::TellLapsed(Action onConfirm) {
    SetMessage("デイリーの中断データが\nありましたが\n月が変わっているため\n破棄されました");
    AddButton("confirm", TextIndex::CHECK, BUTTON_CENTOR_POS, std::move(onConfirm));
}

}  // namespace luminar
