#pragma once

#include "ui/view/View.h"

namespace luminar {

class Animator;

/// The double door of the lounge.
class GameDoor3DObject final : public View<GameDoor3DObject> {
public:
    void Init();
    /// Closed, and waiting.
    void SetAnimeIdle();
    void SetAnimeOpen();

private:
    Ref<Animator> animator;
};

}  // namespace luminar
