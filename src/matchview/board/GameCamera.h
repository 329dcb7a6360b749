#pragma once

#include <vector>

#include "ui/screen/BaseCamera.h"
#include "ui/view/NodeOf.h"

namespace luminar {

/// Looks at the board, and turns a touch on it into a square. The board's own touch area says when that is possible.
class GameCamera final : public BaseCamera {
public:
    /// Hears of the touched squares on behalf of its node.
    class GameCameraEventListner final : public Component {
    public:
        /// The square, and `myTurnCheck`, which is true for every touch.
        Callback<int, bool> onGrid;
    };

    /// The listener of that node, which is made and registered at the first call.
    GameCameraEventListner& GetEventListner(NodeOf go);

private:
    void Step() override;

    std::vector<Ref<GameCameraEventListner>> listners;
};

}  // namespace luminar
