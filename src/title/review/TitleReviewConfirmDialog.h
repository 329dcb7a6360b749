#pragma once

#include "ui/dialogs/CommonNGUIDialog.h"

namespace luminar {

/// Asks for a review in the store. Its wording depends on whether the player has written one, and its height on that.
class TitleReviewConfirmDialog final : public View<TitleReviewConfirmDialog, CommonNGUIDialog> {
public:
    void Init(Action onYes, Action onAfter, Action onNo);
    void Show(float time = FADE_TIME) override;

private:
    void AddDeveloperButton();
    void UpdateLayout();

    Ref<CommonNGUILabel> labelTitle;
    /// Now, later, not at all.
    std::vector<Ref<CommonNGUIButton>> buttons;
    Ref<CommonNGUIButton> buttonDeveloper;
};

}  // namespace luminar
