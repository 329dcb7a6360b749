#pragma once

#include <optional>

#include "platform/Math.h"
#include "platform/scene/Component.h"

namespace luminar {

/// Draws and clips the widgets below it, down to the next panel, and orders their touches. Panels are drawn in rising
/// `depth` wherever they stand in the tree; within one, widgets are drawn by their depth and then by their age.
class Panel final : public Component {
public:
    explicit Panel(int depth = 0) : depth(depth) {}

    /// The panel that a node's widgets belong to, or null.
    static Panel* Of(const Node& node);

    /// The clipping of this panel and of those above it, on the canvas; none when there is none.
    std::optional<Rect> CanvasClip() const;

    int depth;
    /// Passes down to all below.
    float alpha = 1;
    /// In the node's own space.
    std::optional<Rect> clip;
    /// Over how many units the widgets fade out towards the edges of `clip`.
    Vec2 clipSoftness{4, 4};

private:
    void OnWake() override;
};

}  // namespace luminar
