#pragma once

#include "modes/lives/ItemPurchaserDialog.h"

namespace luminar {

class AdMoviePresent;
class FadeObject;
class TitlePresentAdConfirmDialog;

/// What a player without lives goes through: the dialog that says so, and from there a movie that earns some. It ends
/// when he closes the dialog or has been given lives.
///
///     itemPurchaserManager = ItemPurchaserManager::Create(panelDialog, ItemPurchaserDialogType::RETRY_LIFE_ONE, true);
class ItemPurchaserManager final : public View<ItemPurchaserManager> {
public:
    /// With `fadeFlag` it dims the screen itself.
    void Init(ItemPurchaserDialogType type, bool fadeFlag);
    int SetDepth(int depth) override;
    void SetActionFinish(Action action) { OnFinish = std::move(action); }

    void Show();
    /// `Show` after that many seconds.
    void StartShowCoroutine(float time);

    Action OnFinish;

private:
    void OnClickAdMovie();
    void OnClickCloseConfirm();
    Routine OnClickView();
    Routine OnClickBack();
    Routine Close(Ref<CommonNGUIDialog> lastDialog);

    Ref<AdMoviePresent> present;
    Ref<FadeObject> fadeObject;
    Ref<ItemPurchaserDialog> itemPurchaserDialog;
    Ref<TitlePresentAdConfirmDialog> dialogPresentAdConfirmDialog;
    Ref<CommonNGUIDialog> dialogMessage;
};

}  // namespace luminar
