#pragma once

#include "ui/widgets/CommonNGUISprite.h"

namespace luminar {

/// The cover that hides the screen while scenes change. It outlives them, and blocks no touches.
class AllFadeObject final : public Component {
public:
    /// Above every panel of a scene that is to be covered.
    static constexpr int PANEL_DEPTH = 9000;

    static AllFadeObject& instance();

    /// At once, in the colour of transitions.
    void Cover();
    /// Each takes the time of a transition. `co_await` them: they work only while they run.
    Routine FadeToCovered();
    Routine FadeToClear();

    Ref<CommonNGUISprite> spFade;

private:
    void OnWake() override;
    Routine FadeTo(float alpha);
};

}  // namespace luminar
