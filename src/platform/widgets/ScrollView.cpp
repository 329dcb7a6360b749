/*
 * Scrolls a list by moving its node, and shifts the panel's clip the other way so that the window
 * stays still. `Limits` measures the contents anew each time and gives the range of `scrolled`,
 * which the other methods clamp to or spring back to. Between `Grab` and `Release`, drags move the
 * list at once and add up for `LateStep`, which turns them into a speed; after the release the
 * list coasts on it. `LateStep` also updates the scroll bar.
 */
#include "platform/widgets/ScrollView.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/Clock.h"
#include "platform/scene/Node.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/Widget.h"

namespace luminar {
namespace {

/// How strongly a flick is braked, divided by the momentum amount; and how fast overshoot springs back. Per second.
constexpr float BRAKING = 60;
constexpr float SPRING = 14;
/// The share of a drag that moves contents which are past their end already.
constexpr float OVERSHOOT_GIVE = 0.4f;
constexpr float RESTING_SPEED = 5;

/// The vertical extent of widgets, in the space of the list's node. Rows are upright, so scale and position suffice.
struct Extent {
    // `origin` and `scale` carry a node's place and size in the list's space down the tree, so
    // nested widgets are measured in the same units as the clip.
    void Include(const Node& node, float origin, float scale) {
        if (const Widget* widget = node.Get<Widget>(); widget && widget->enabled()) {
            const Rect rect = widget->LocalRect();
            for (const float y : {rect.min.y, rect.max.y}) {
                low = std::min(low, origin + y * scale);
                high = std::max(high, origin + y * scale);
            }
        }
        for (const Node* child : node.children()) {
            if (!child->active() || child->IsDoomed()) continue;
            Include(*child, origin + child->position().y * scale, scale * child->scale().y);
        }
    }

    // Starts inside out, so the first widget sets both ends, and low above high means that nothing
    // was found.
    float low = std::numeric_limits<float>::max();
    float high = std::numeric_limits<float>::lowest();
};

}  // namespace

ScrollView::Range ScrollView::Limits() const {
    const Panel* panel = node().Get<Panel>();
    Extent contents;
    contents.Include(node(), 0, 1);
    if (!panel || !panel->clip || contents.low > contents.high) return {0, 0};

    // Adding `scrolled` cancels the shift that `MoveTo` gave the clip, so the limits do not change
    // as the list scrolls. A clip of -200 to 200, softness 4 and contents from 100 down to -900
    // give 96 to 704 without an end margin.
    const float top = panel->clip->max.y - panel->clipSoftness.y + scrolled - contents.high;
    const float end = panel->clip->min.y + panel->clipSoftness.y + scrolled - contents.low + endMargin;
    // The softness on both sides is forgiven: contents, with the end margin, that are at most half
    // a unit taller than the clip do not scroll.
    const bool fits = end - top <= 2 * panel->clipSoftness.y + 0.5f;
    return {top, fits ? top : end};
}

void ScrollView::MoveTo(float offset) {
    const float distance = offset - std::exchange(scrolled, offset);
    if (distance == 0) return;
    // The position is in the parent's space, while the offset and the clip are in the node's own,
    // hence the scale.
    node().SetPosition(node().position() + Vec3(0, distance * node().scale().y, 0));
    if (Panel* panel = node().Get<Panel>(); panel && panel->clip) {
        panel->clip->min.y -= distance;
        panel->clip->max.y -= distance;
    }
}

void ScrollView::ResetPosition() {
    speed = 0;
    MoveTo(Limits().top);
}

float ScrollView::Progress() const {
    const Range range = Limits();
    return range.Length() > 0 ? std::clamp((scrolled - range.top) / range.Length(), 0.f, 1.f) : 0;
}

void ScrollView::SetProgress(float progress) {
    const Range range = Limits();
    speed = 0;
    // Keeps the first `LateStep` from sending the list back to its top.
    placed = true;
    MoveTo(range.top + range.Length() * std::clamp(progress, 0.f, 1.f));
}

float ScrollView::VisibleShare() const {
    const float hidden = Limits().Length();
    if (hidden <= 0) return 1;
    // A length above 0 means that `Limits` found a panel with a clip, so neither needs a test
    // here.
    const float window = node().Get<Panel>()->clip->Size().y;
    return window / (window + hidden);
}

void ScrollView::ScrollBy(float distance) {
    const Range range = Limits();
    speed = 0;
    placed = true;
    MoveTo(std::clamp(scrolled + distance, range.top, range.end));
}

void ScrollView::SetBar(ScrollThumb& bar) {
    thumb = bar;
    bar.list = this;
}

void ScrollView::Grab() {
    held = true;
    speed = 0;
}

void ScrollView::Drag(float distance) {
    const Range range = Limits();
    if (!held || range.Length() <= 0) return;
    // Past an end, a drag of 10 moves the list by 4. The reduced distance is what counts towards
    // the speed.
    if (scrolled < range.top || scrolled > range.end) distance *= OVERSHOOT_GIVE;
    draggedThisFrame += distance;
    MoveTo(scrolled + distance);
}

void ScrollView::Release() {
    held = false;
}

void ScrollView::OnDeactivate() {
    held = false;
    speed = 0;
}

void ScrollView::LateStep() {
    const Range range = Limits();
    const float seconds = Clock::FrameTime();
    // Emptied in every frame, held or not, so that no drag is counted twice.
    const float dragged = std::exchange(draggedThisFrame, 0);
    if (!std::exchange(placed, true)) {
        MoveTo(range.top);
    } else if (held) {
        // Goes halfway to the frame's own speed: from rest, 10 units in 0.02 seconds give 250, and
        // the same again 375. Holding still halves it each frame, so a pause before letting go
        // takes the force out of a flick.
        if (seconds > 0) speed = std::lerp(speed, dragged / seconds, 0.5f);
    } else {
        Coast(range, seconds);
    }

    if (!thumb) return;
    if (range.Length() <= 0) return thumb->Show(0, 1);
    const float window = node().Get<Panel>()->clip->Size().y;
    thumb->Show(std::clamp((scrolled - range.top) / range.Length(), 0.f, 1.f), window / (window + range.Length()));
}

void ScrollView::Coast(Range range, float seconds) {
    float offset = scrolled + speed * seconds;
    // Zero within the range, negative above the top and positive past the end.
    const float overshoot = offset - std::clamp(offset, range.top, range.end);
    const float kept = std::exp(-SPRING * seconds);
    // Less than half a unit snaps to the limit. In a frame of 1/60 second, an overshoot of 100
    // shrinks to about 79.
    offset -= std::abs(overshoot) < 0.5f ? overshoot : overshoot * (1 - kept);

    // Beyond an end the speed dies by the spring's factor squared, faster than the overshoot.
    // Within the range, a larger momentum amount coasts longer; its floor of 0.1 avoids a division
    // by zero.
    speed *= overshoot != 0 ? kept * kept : std::exp(-BRAKING / std::max(momentumAmount, 0.1f) * seconds);
    // Exponential braking would creep on for long, so a slow list is stopped outright.
    if (std::abs(speed) < RESTING_SPEED) speed = 0;
    MoveTo(offset);
}

}  // namespace luminar
