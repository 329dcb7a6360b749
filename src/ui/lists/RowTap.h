#pragma once

#include "platform/scene/Callback.h"
#include "ui/view/NodeOf.h"

namespace luminar {

/// Tells a tap on a list's row, or on a part of one, from the release that ends a scroll.
class RowTap final : public Component {
public:
    /// A finger that has gone further than this up, or further than that down, is scrolling.
    static constexpr float DRAG_VALUE = 10;
    /// Also downwards, or letting go after pulling the list back would open the row under the finger.
    static constexpr float DRAG_VALUE_DOWN = 30;

    /// A tap on the touch area of `target` calls `onTap`.
    static void Listen(NodeOf target, Action onTap);

private:
    void OnPress(bool pressed);
    void OnDrag(Vec2 way);

    float deltaY = 0;
    bool dragFlg = false;
};

}  // namespace luminar
