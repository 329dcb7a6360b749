#pragma once

#include "title/TitleFlow.h"

namespace luminar {

class TitleBrakeConfirmDialog;
class TitleBreakDestroyConfirmDialog;

/// Stands between the start button and the menu while a game is interrupted: the player resumes it, or gives it up as
/// lost.
class ResumeFlow final : public TitleFlow {
public:
    using TitleFlow::TitleFlow;

    /// Whether there is a game to offer.
    static bool CheckBreakData();

    void Init() override;
    void StartState(State state) override;

private:
    Routine OnClickResume();
    Routine OnClickDestroy();
    Routine Swap(Ref<CommonNGUIDialog> from, Ref<CommonNGUIDialog> to);
    Routine Forget(Ref<CommonNGUIDialog> dialog);

    Ref<TitleBrakeConfirmDialog> dialogBreakConfirm;
    Ref<TitleBreakDestroyConfirmDialog> dialogBreakDestroyConfirm;
};

}  // namespace luminar
