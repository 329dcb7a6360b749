/*
 * Moves the player between three dialogs that are built hidden and shown in turn. The first leads
 * to the confirmation, which leads back or on to the movie, whose result the message dialog tells.
 * Granted lives and the closing of the first dialog both end in Close, which runs OnFinish; other
 * results bring the first dialog back.
 */
#include "modes/lives/ItemPurchaserManager.h"

#include "modes/lives/AdMoviePresent.h"
#include "modes/lives/TitlePresentAdConfirmDialog.h"
#include "ui/screen/FadeObject.h"

namespace luminar {

namespace {

constexpr Vec3 DIALOG_POS{0, -80, 0};

}  // namespace

void ItemPurchaserManager::Init(ItemPurchaserDialogType type, bool fadeFlag) {
    present = AdMoviePresent::Create(this);
    // Stays null without the flag, which is why Show and Close test it.
    if (fadeFlag) fadeObject = FadeObject::Create(this);
    itemPurchaserDialog = ItemPurchaserDialog::CreateHidden(
        this, type, Bind(this, &ItemPurchaserManager::OnClickAdMovie), Bind(this, &ItemPurchaserManager::OnClickBack));
    dialogPresentAdConfirmDialog = TitlePresentAdConfirmDialog::CreateHidden(
        this, Bind(this, &ItemPurchaserManager::OnClickView), Bind(this, &ItemPurchaserManager::OnClickCloseConfirm));
    dialogPresentAdConfirmDialog->SetPos(DIALOG_POS);
    dialogMessage = CommonNGUIDialog::CreateHidden(this);
    dialogMessage->SetPos(DIALOG_POS);
    // Comes last, as the depth is passed along the views made above.
    SetDepth(0);
}

int ItemPurchaserManager::SetDepth(int depth) {
    return ChainDepth(depth, fadeObject, itemPurchaserDialog, dialogPresentAdConfirmDialog, dialogMessage);
}

void ItemPurchaserManager::Show() {
    SetActive(true);
    if (fadeObject) fadeObject->Dim();
    itemPurchaserDialog->Show();
}

void ItemPurchaserManager::StartShowCoroutine(float time) {
    SetActive(true);
    RunAfter(time, [this] { Show(); });
}

void ItemPurchaserManager::OnClickAdMovie() {
    itemPurchaserDialog->Hide();
    dialogPresentAdConfirmDialog->Show();
}

void ItemPurchaserManager::OnClickCloseConfirm() {
    dialogPresentAdConfirmDialog->Hide();
    itemPurchaserDialog->Show();
}

Routine ItemPurchaserManager::OnClickView() {
    dialogPresentAdConfirmDialog->Hide();
    co_await present->StartViewAdMovie();
    co_await dialogMessage->AwaitTap(present->message());
    if (present->outcome() == AdMoviePresent::Outcome::GRANTED) {
        co_await Close(dialogMessage);
    } else {
        dialogMessage->Hide();
        co_await Seconds(FADE_TIME);
        Show();
    }
}

Routine ItemPurchaserManager::OnClickBack() {
    return Close(itemPurchaserDialog);
}

// Takes the dialog by value, so that the coroutine holds its own reference while it is suspended.
Routine ItemPurchaserManager::Close(Ref<CommonNGUIDialog> lastDialog) {
    if (fadeObject) fadeObject->SetStateHitOnly(FADE_TIME);
    lastDialog->Hide();
    // OnFinish must wait for this, or the owner would go on while the dialog is still on its way
    // out.
    co_await Until([&] { return !lastDialog->active(); });
    if (fadeObject) fadeObject->Fade(0, 0);
    OnFinish();
}

}  // namespace luminar
