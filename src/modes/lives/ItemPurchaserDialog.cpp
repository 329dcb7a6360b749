/*
 * Builds a fixed window with the message for the given type, a close button and, if the server's
 * limit allows, a movie offer. Both actions are only handed to the buttons; what follows a tap is
 * up to the owner.
 */
#include "modes/lives/ItemPurchaserDialog.h"

#include "base/Numbers.h"
#include "base/Text.h"
#include "core/GlobalData.h"

namespace luminar {

namespace {

constexpr int DIALOG_WIDTH = 600;
constexpr int DIALOG_HEIGHT = 540;

/// By the dialog's type.
constexpr std::string_view MESSAGES[]{
    "リトライするためには\nライフが１個以上必要です。",
    "リトライするためには\nライフが２個以上必要です。",
    "ライフが足りないため\nゲームをプレイすることができません",
};
constexpr char OFFER_FORMAT[] = "動画を視聴すれば\nライフを{0}個 プレゼントします";

constexpr LabelParam LABEL_MSG_PARAM{.pos = {0, 172, 0}, .size = 30, .width = 540, .height = 350};
constexpr LabelParam LABEL_OFFER_PARAM{
    .pivot = Pivot::LEFT, .pos = {-24, -148, 0}, .size = 26, .width = 240, .height = 56};
constexpr Vec3 BUTTON_AD_MOVIE_POS{-130, -150, 0};
constexpr int BUTTON_AD_MOVIE_WIDTH = 180;
constexpr int BUTTON_AD_MOVIE_HEIGHT = 72;
constexpr Vec3 BUTTON_CLOSE_POS{246, 210, 0};

}  // namespace

void ItemPurchaserDialog::Init(ItemPurchaserDialogType type, Action onAdMovie, Action onBack) {
    InitWindow(DIALOG_WIDTH, DIALOG_HEIGHT);
    // The enum's value is the index, so MESSAGES must keep the order of ItemPurchaserDialogType.
    AddLabel("mes", LABEL_MSG_PARAM, MESSAGES[ToInt(type)]);
    AddCloseButton(BUTTON_CLOSE_POS, std::move(onBack));

    const ServerConstantsData& constants = GlobalData::instance().serverConstantsData;
    // TitlePresentAdConfirmDialog refuses a movie once the lives reach this same limit, so at 0
    // the offer would lead nowhere.
    if (constants.adMovieLimit > 0) {
        AddLabel("buttonInfo4", LABEL_OFFER_PARAM, Format(OFFER_FORMAT, constants.adMovieGiftNum));
        AddButton("adMovie", TextIndex::VIEW, BUTTON_AD_MOVIE_POS, std::move(onAdMovie))
            .SetSize(BUTTON_AD_MOVIE_WIDTH, BUTTON_AD_MOVIE_HEIGHT);
    }
    SetDepth(0);
}

}  // namespace luminar
