#pragma once

#include <vector>

#include "ui/widgets/CommonNGUISprite.h"

namespace luminar {

/// The two sliding doors behind which one picture is changed for another. They start open, beyond the screen's edges.
class PuzzleDoors final : public View<PuzzleDoors> {
public:
    void Init();
    int SetDepth(int depth) override { return ChainDepth(depth, parts); }
    Routine OpenDoor();
    Routine CloseDoor();

private:
    Routine Slide(float x);

    Ref<Node> objDoorLeft;
    Ref<Node> objDoorRight;
    std::vector<Ref<CommonNGUISprite>> parts;
};

}  // namespace luminar
