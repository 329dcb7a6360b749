/*
 * Holds one banner picture at a time against a side or corner of the screen. Create places the
 * node, and Replace clears the old picture before Fit prepares the new one for size and taps.
 */
#include "ads/providers/BannerFrame.h"

#include <stdexcept>

#include "base/Numbers.h"
#include "platform/Application.h"
#include "platform/input/HitBox.h"
#include "platform/widgets/Overlay.h"
#include "platform/widgets/TouchListener.h"
#include "platform/widgets/Widget.h"

namespace luminar {

Pivot BannerSide(BannerPosition position) {
    // The position's value is the index, so this order must match the order of BannerPosition.
    constexpr Pivot SIDES[] = {Pivot::TOP,       Pivot::BOTTOM,      Pivot::TOP_LEFT,
                               Pivot::TOP_RIGHT, Pivot::BOTTOM_LEFT, Pivot::BOTTOM_RIGHT};
    if (!IsEnumerator(position)) throw std::invalid_argument("unknown position=" + EnumName(position));
    return SIDES[ToInt(position)];
}

BannerFrame& BannerFrame::Create(std::string_view name, Pivot side, Action onClick) {
    Node& node = Overlay::Root().CreateChild(name);
    // Measured from the centre: on a screen of 640 by 1136, the top is (0, 568).
    node.SetPosition({(PivotPoint(side) - 0.5f) * Vec2(Screen::Width(), Screen::Height()), 0});
    auto& frame = node.Add<BannerFrame>(side);
    frame.onClick = std::move(onClick);
    return frame;
}

void BannerFrame::Clear() {
    if (picture) std::exchange(picture, nullptr)->node().Destroy();
}

void BannerFrame::Fit(Widget& widget, Vec2 size) {
    picture = widget;
    widget.node().Add<HitBox>();
    // The picture hangs by the same point that the frame touches, so it extends inwards from the
    // edge at any size.
    widget.pivot = side;
    widget.SetSize(RoundToInt(size.x), RoundToInt(size.y));
    widget.SetHitBoxFollows(true);
    // Copied, not moved, because the next picture needs it too.
    TouchListener::Of(widget.node()).onClick = onClick;
}

}  // namespace luminar
