/*
 * Offers three ways on from a daily game, and ties the retry to the player's lives.
 * `CanAffordRetry` is asked at each showing, while the button is grey, and again at the tap. A tap
 * without enough lives hides this dialog and opens the life purchase, whose `OnFinish` shows the
 * dialog again.
 */
#include "matchview/dialogs/GameDailyRetireConfirmDialog.h"

#include "core/GlobalData.h"
#include "modes/lives/ItemPurchaserManager.h"
#include "records/data/EventDataMaser.h"
#include "ui/life/LifeViewer.h"

namespace luminar {

namespace {

/// As wide as the narrowest screen shows whole.
constexpr int DIALOG_WIDTH = 630;
constexpr int DIALOG_HEIGHT = 480;
// Three buttons of 180 set 190 apart leave gaps of 10 and take up 560 of the window's 630.
constexpr int BUTTON_WIDTH = 180;
constexpr Vec3 BUTTON_RETRY_POS{-190, -10, 0};
constexpr Vec3 BUTTON_CONTINUE_POS{0, -10, 0};
constexpr Vec3 BUTTON_RETIRE_POS{190, -10, 0};
constexpr Vec3 LIFE_VIEWER_POS{0, -120, 0};
constexpr LabelParam LABEL_MSG_PARAM{.text = "ピースを全て取られてしまいました。\nまだゲームを続けますか？",
                                     .pivot = Pivot::TOP,
                                     .pos = {0, 140, 0},
                                     .width = 560,
                                     .height = 70};

/// One life pays for this game, and the next needs another.
bool CanAffordRetry() {
    // With one life left the answer is no, with two it is yes; during a free event the count does
    // not matter.
    return EventDataMaser::instanse().CheckLifeFreeEvent() || GlobalData::instance().GetLifeNow() > 1;
}

}  // namespace

void GameDailyRetireConfirmDialog::Init(Action setPlayCount, Action onRetry, Action onContinue, Action onRetire) {
    game.gameMode = GameMode::DAILY;
    InitWindow(DIALOG_WIDTH, DIALOG_HEIGHT, LABEL_MSG_PARAM);
    InitRetry(std::move(setPlayCount), std::move(onRetry));
    // Goes through `OnTapRetry` and not straight to `OnClickRetry`, so that a lack of lives can
    // lead to the purchase.
    buttonRetry = AddButton("retry", TextIndex::RETRY, SeType::SELECT_2, BUTTON_RETRY_POS,
                            Bind(this, &GameDailyRetireConfirmDialog::OnTapRetry));
    ForEachPart(
        [](CommonNGUIButton& button) { button.SetSize(BUTTON_WIDTH, CommonNGUIButton::DEFAULT_HEIGHT); }, buttonRetry,
        AddButton("continue", TextIndex::CONTINUE, SeType::SELECT_2, BUTTON_CONTINUE_POS, std::move(onContinue)),
        AddButton("retire", TextIndex::RETIRE, SeType::SELECT_2, BUTTON_RETIRE_POS, std::move(onRetire)));
    viewerLife = dialog->AddView(LifeViewer::Create(dialog, true).At(LIFE_VIEWER_POS));

    // Created under this dialog's parent, beside the dialog and not inside it, though `SetDepth`
    // still orders it above.
    itemPurchaserManager =
        ItemPurchaserManager::Create(node().parent(), ItemPurchaserDialogType::RETRY_LIFE_TWO, false);
    itemPurchaserManager->OnFinish = Bind(this, &GameDailyRetireConfirmDialog::Show, FADE_TIME);
    SetDepth(0);
}

int GameDailyRetireConfirmDialog::SetDepth(int depth) {
    return ChainDepth(depth, dialog, itemPurchaserManager);
}

Routine GameDailyRetireConfirmDialog::Show(float time) {
    // Weighed anew at each showing, since the lives may have changed while the dialog was hidden,
    // for instance through a purchase.
    retryGaryFlg = !CanAffordRetry();
    buttonRetry->SetGray(retryGaryFlg);
    co_await RetryingDialog::Show(time);
}

void GameDailyRetireConfirmDialog::Step() {
    // Lifts the grey when a life arrives while the dialog is in view. It works one way only: the
    // button turns grey in `Show`. The flag is tested first, so the lives are not looked up once
    // the button is lit.
    if (retryGaryFlg && dialog->showFlg() && CanAffordRetry()) {
        retryGaryFlg = false;
        buttonRetry->SetGray(false);
    }
}

void GameDailyRetireConfirmDialog::OnTapRetry() {
    // Asks again and does not rely on `retryGaryFlg`, which was last brought up to date by an
    // earlier `Show` or `Step`.
    if (CanAffordRetry()) {
        Run(OnClickRetry());
    } else {
        // Hiding is started but not waited for, so the purchase begins to appear while this dialog
        // fades.
        Run(Hide());
        itemPurchaserManager->StartShowCoroutine(FADE_TIME);
    }
}

}  // namespace luminar
