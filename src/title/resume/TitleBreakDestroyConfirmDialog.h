#pragma once

#include "ui/dialogs/CommonNGUIDialog.h"

namespace luminar {

class LifeViewer;

/// Asks before an interrupted game is discarded, with a warning if that costs a life.
class TitleBreakDestroyConfirmDialog final : public View<TitleBreakDestroyConfirmDialog, CommonNGUIDialog> {
public:
    void Init(bool viewLife, Action onDestroy, Action onCancel);
    /// Lets the player see the heart go, once the server has taken it.
    Routine ShowLifeSpent();

private:
    Ref<LifeViewer> viewerLife;
};

}  // namespace luminar
