#pragma once

#include "engine/Grid.h"
#include "ui/view/View.h"

namespace luminar {

class MeshView;

/// The disc that is tossed for the colours: it spins like a coin, and comes to rest on the face it was given.
class GameRotColorObject final : public View<GameRotColorObject> {
public:
    enum class State { NONE, SHOW, START_ROT, ROT, END_ROT, HIDE };

    void Init();
    void SetParam(GridState color, float animeTime);
    /// Starts a spin. Without a colour, or before the last spin has been hidden, there is no disc.
    void Show();
    void SkipAnime();
    /// It is inactive 0.4 seconds later.
    void Hide();

    /// The spin is over, or there is none.
    bool animetionEndFlg = true;

private:
    void OnDeactivate() override;
    void ChangeState(State nextState);
    void SetSheen(float speed);
    float RestAngle() const;

    Ref<MeshView> disc;
    State state = State::NONE;
    GridState endColor = GridState::BLACK;
    float animeTimeAll = 0;
};

}  // namespace luminar
