/*
 * Enrols panels in a roster as they wake, and combines their clips up the tree.
 */
#include "platform/widgets/Panel.h"

#include "platform/scene/Roster.h"

namespace luminar {

void Panel::OnWake() {
    Roster<Panel>::Enrol(*this);
}

Panel* Panel::Of(const Node& node) {
    return node.GetAbove<Panel>();
}

std::optional<Rect> Panel::CanvasClip() const {
    // Starts at the parent, since a search from this node could find this same panel and recurse
    // without end.
    const Panel* outer = node().parent() ? Of(*node().parent()) : nullptr;
    const std::optional<Rect> outerClip = outer ? outer->CanvasClip() : std::nullopt;
    if (!clip) return outerClip;
    const Rect own = clip->Transformed(node().WorldMatrix());
    return outerClip ? own.Intersection(*outerClip) : own;
}

}  // namespace luminar
