/*
 * Links a track and a thumb to a list in both directions. The list calls `Show` to size and place
 * the thumb; a drag or a click sets the list's progress, and the thumb follows when the list next
 * calls `Show`.
 */
#include "platform/widgets/ScrollThumb.h"

#include <algorithm>

#include "base/Numbers.h"
#include "platform/input/Input.h"
#include "platform/scene/Node.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/TouchListener.h"
#include "platform/widgets/Widget.h"

namespace luminar {
namespace {

constexpr int SHORTEST_THUMB = 40;

}  // namespace

ScrollThumb::ScrollThumb(Widget& track, Widget& thumb) : track(track), thumb(thumb) {}

void ScrollThumb::Start() {
    for (Widget* part : {track.get(), thumb.get()}) {
        part->SetHitBoxFollows(true);
        TouchListener::Of(part->node()).onDrag = Bind(this, [this](Vec2) { FollowPointer(); });
    }
    TouchListener::Of(track->node()).onClick = Bind(this, &ScrollThumb::FollowPointer);
}

void ScrollThumb::Show(float progress, float visibleShare) {
    // Switched off rather than faded: the alpha is the owner's.
    for (Widget* part : {track.get(), thumb.get()}) part->SetEnabled(visibleShare < 1);
    // The track's height is applied last, so it wins over the shortest thumb: in a track of 400, a
    // share of 0.05 gives 40, not 20.
    thumb->SetHeight(std::min(std::max(RoundToInt(track->height() * visibleShare), SHORTEST_THUMB), track->height()));
    const float travel = track->height() - thumb->height();
    // With a travel of 360, progress 0 puts the thumb 180 above the track's middle, and 1 puts it
    // 180 below.
    thumb->node().SetPosition(track->node().position() + Vec3(0, travel * (0.5f - progress), 0));
}

void ScrollThumb::FollowPointer() {
    const float travel = track->height() - thumb->height();
    if (!list || travel <= 0) return;
    const float y = track->node().ToLocal({Canvas::FromScreen(Input::PointerPosition()), 0}).y;
    // The inverse of the placing in `Show`, so the thumb's middle goes to the pointer;
    // `SetProgress` clamps what lies beyond the ends.
    list->SetProgress(0.5f - y / travel);
}

}  // namespace luminar
