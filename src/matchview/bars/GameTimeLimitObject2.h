#pragma once

#include "ui/view/View.h"

namespace luminar {

class CommonNGUINumberLabel;
class CommonNGUISprite;

/// The countdown of a move: a ring that empties once a second, round the seconds that are left. It counts real time,
/// so putting the game into the background gains nothing.
class GameTimeLimitObject2 final : public View<GameTimeLimitObject2> {
public:
    /// `timeUpAction` is called once for each count that reaches zero.
    void Init(Action timeUpAction);
    int SetDepth(int depth) override;

    /// Fades in over `time` and counts from its end, though the fade is part of the limit. A negative limit means none:
    /// it shows nothing, and leaves the count as it was.
    void Show(int seconds, float time = FADE_TIME);
    /// At once.
    void Hide();
    /// From a `Show` with a limit until `Hide`.
    bool viewFlg() const { return state != State::HIDDEN; }

    /// Pause a running count, and resume a paused one with the whole seconds that were left. Otherwise they do nothing:
    /// the match asks for them each frame from what covers the board, and resuming a count that was not paused would
    /// give back the seconds already spent, or start a finished count over.
    void Stop();
    void Restart();
    /// Seconds since the count began or was resumed.
    float GetThinkingTime() const;

private:
    enum class State { HIDDEN, FADING_IN, COUNTING, PAUSED, TIME_UP };

    void Step() override;
    void Pulse();

    Ref<CommonNGUISprite> spGaugeBg;
    Ref<CommonNGUISprite> spGauge;
    Ref<Node> objCount;
    Ref<CommonNGUINumberLabel> numlabelCount;
    Action onTimeUp;
    State state = State::HIDDEN;
    int limit = 30;
    double spanStart = 0;
    /// Of the running fade-in.
    float fadeTime = 0;
};

}  // namespace luminar
