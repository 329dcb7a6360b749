#pragma once

#include "platform/scene/Component.h"

namespace luminar {

/// The design area: the part of the canvas, never more than 1254 units high, in which the screens lay themselves out.
/// As a component on a child of an `Anchor`, it pulls its group back into that area on a very tall screen.
class UIMyAnchor final : public Component {
public:
    static constexpr int ANCHOR_TOP_MAX = 602;
    static constexpr int ANCHOR_BOTTOM_MAX = -652;

    static int GetTopAnchorY();
    static int GetBottomAnchorY();
    static int GetViewHeight() { return GetTopAnchorY() - GetBottomAnchorY(); }
    /// How far the area's middle lies above the screen's; without `herfFlg`, twice that.
    static int GetAnchorCentorGap(bool herfFlg);

private:
    void Step() override;

    bool mStart = false;
};

}  // namespace luminar
