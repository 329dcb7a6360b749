#pragma once

#include "platform/Math.h"
#include "platform/scene/Component.h"

namespace luminar {

/// Stacks its node's children downwards from the origin, a cell apart, passing over the inactive and the doomed. It
/// does so by itself when it is first shown, and on `Reposition` after that.
class RowGrid final : public Component {
public:
    void Reposition();

    Vec2 cellSize{200, 200};

private:
    void Step() override;

    bool shown = false;
};

}  // namespace luminar
