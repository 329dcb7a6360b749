#pragma once

#include "ui/dialogs/CommonNGUIDialog.h"

namespace luminar {

class LifeViewer;

/// Offers lives for watching a movie, or says why there are none to be had now. Its owner plays the movie.
class TitlePresentAdConfirmDialog final : public View<TitlePresentAdConfirmDialog, CommonNGUIDialog> {
public:
    void Init(Action onView, Action onClose);
    void Show(float time = FADE_TIME) override;

private:
    struct Layout;

    void Arrange(const Layout& layout, std::string_view message);

    Ref<CommonNGUIButtonClose> buttonClose;
    Ref<CommonNGUIButton> buttonView;
    Ref<LifeViewer> viewerLife;
};

}  // namespace luminar
