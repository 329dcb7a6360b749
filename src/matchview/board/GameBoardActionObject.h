#pragma once

#include "core/Enums.h"
#include "ui/view/View.h"

namespace luminar {

class MeshView;

/// The marker of a square on which the player may move: a spot, a ring, and a glow that breathes.
class GameBoardActionObject final : public View<GameBoardActionObject> {
public:
    enum class State { NONE, CAN };

    void Init(int grid);
    /// A marker that is CAN already breathes on.
    void SetState(State nextState);
    /// With NONE the marker is hidden, whatever its state.
    void ChangeColorType(PutCursorType type);

private:
    void UpdateVisibility();
    void SetTweenStart();
    void Breathe(float alpha, float nextAlpha);
    void SetGlow(float alpha);

    State state = State::NONE;
    PutCursorType colorType = PutCursorType::DEFAULT;
    float glow = 0;
    Ref<MeshView> mrMakerBase;
    Ref<MeshView> mrMakerBaseAdd;
    Ref<MeshView> mrMakerAdd;
};

}  // namespace luminar
