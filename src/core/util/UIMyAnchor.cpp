/*
 * Limits the canvas to the design area's top and bottom, and shifts a group once when its anchor
 * lies outside them.
 */
#include "core/util/UIMyAnchor.h"

#include "base/Numbers.h"
#include "platform/scene/Node.h"
#include "platform/widgets/Anchor.h"
#include "platform/widgets/Canvas.h"

namespace luminar {

int UIMyAnchor::GetTopAnchorY() {
    return std::min(Canvas::Height() / 2, ANCHOR_TOP_MAX);
}

int UIMyAnchor::GetBottomAnchorY() {
    return std::max(-(Canvas::Height() / 2), ANCHOR_BOTTOM_MAX);
}

// On a canvas 1400 high the edges are 602 and -652, so this gives -50, or -25 with `herfFlg`.
int UIMyAnchor::GetAnchorCentorGap(bool herfFlg) {
    return RoundToInt((GetTopAnchorY() + GetBottomAnchorY()) * (herfFlg ? 0.5 : 1));
}

void UIMyAnchor::Step() {
    // The search is repeated each step until the parent has an `Anchor`; after that the position
    // is left alone.
    if (mStart || !node().parent()) return;
    const Anchor* anchor = node().parent()->Get<Anchor>();
    if (!anchor) return;
    mStart = true;

    const float y = anchor->node().position().y;
    const float inside = std::clamp<float>(y, ANCHOR_BOTTOM_MAX, ANCHOR_TOP_MAX);
    // An anchor at 640 is clamped to 602, so the group moves by -38.
    if (anchor->side == Pivot::CENTER || inside != y) node().SetPosition({0, inside - y, 0});
}

}  // namespace luminar
