#pragma once

#include "ui/view/View.h"

namespace luminar {

/// The frame around the square of the last move.
class GameBoardCursorObject final : public View<GameBoardCursorObject> {
public:
    void Init();
    void SetPos(int grid);
};

}  // namespace luminar
