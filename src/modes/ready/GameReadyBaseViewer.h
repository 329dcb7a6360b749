#pragma once

#include "ui/screen/Header.h"

namespace luminar {

class LifeViewer2;

/// What the buttons of a ready screen ask of the match controller.
struct GameReadyActions {
    Action onReady;
    Action onLeave;
    Action onCollection;
};

/// A screen that comes before a game.
class GameReadyBaseViewer : public ViewBase {
public:
    /// `panelBaseDepth` is the depth of the host's panel.
    virtual void Init(int panelBaseDepth) { endDepth = panelBaseDepth + 1; }

    /// An override calls it first.
    virtual void Show();
    /// Does nothing to a screen that is not shown.
    virtual void Hide() = 0;
    virtual void SetHitEnable(bool /*enabled*/) {}

    /// False from `Show` until the screen has finished hiding.
    bool viewEndFlg() const { return ended; }
    int panelEndDepth() const { return endDepth; }

    GameReadyActions controllerGame;

protected:
    /// For a screen that is fading out. Showing it again meanwhile calls the end off.
    void EndViewAfter(float seconds);

    /// At the top and the bottom of the design area.
    Header& CreateHeader(Header::CaptionType caption);
    LifeViewer2& CreateLifeViewer();

    int endDepth = 0;

private:
    RoutineHandle ending;
    bool ended = true;
};

}  // namespace luminar
