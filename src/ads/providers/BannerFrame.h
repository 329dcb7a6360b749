#pragma once

#include "ads/AdTypes.h"
#include "platform/scene/Node.h"
#include "platform/widgets/Pivot.h"

namespace luminar {

class Widget;

/// The point of the screen that a banner in this position touches. Throws for a position that does not exist.
Pivot BannerSide(BannerPosition position);

/// A node on the overlay, at one side or corner of the screen, that shows a banner and takes its taps.
class BannerFrame final : public Component {
public:
    static BannerFrame& Create(std::string_view name, Pivot side, Action onClick);

    explicit BannerFrame(Pivot side) : side(side) {}

    /// Clears the frame and returns a new widget, of a size in pixels, for the caller to fill.
    template <class Kind>
    Kind& Replace(Vec2 size) {
        Clear();
        Kind& widget = node().CreateChildWith<Kind>("Picture");
        Fit(widget, size);
        return widget;
    }
    /// An empty frame takes no taps.
    void Clear();
    bool IsEmpty() const { return !picture; }

    void SetVisible(bool visible) { node().SetActive(visible); }

private:
    void Fit(Widget& widget, Vec2 size);

    const Pivot side;
    Action onClick;
    Ref<Widget> picture;
};

}  // namespace luminar
