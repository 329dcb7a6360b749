#pragma once

#include "platform/Math.h"
#include "platform/scene/Component.h"
#include "platform/widgets/ScrollThumb.h"

namespace luminar {

/// Scrolls the contents of the clipped `Panel` on its node up and down: by dragging, with momentum, by the wheel and
/// by a bar. It moves the node and shifts the clipping back, so the window stays where it is. The contents are the
/// active widgets below; when they fit, they cannot be dragged.
class ScrollView final : public Component {
public:
    /// Brings the top of the contents to the top of the window. Also done when the list is first shown.
    void ResetPosition();

    /// 0 at the top of the contents, 1 at their end.
    float Progress() const;
    void SetProgress(float progress);
    /// The window's share of the contents' height; 1 when they fit.
    float VisibleShare() const;

    /// How far the node has been moved up from where it was made.
    float offset() const { return scrolled; }
    /// Moves the contents up, no further than their ends allow.
    void ScrollBy(float distance);

    /// Shown only while the contents do not fit.
    void SetBar(ScrollThumb& bar);

    /// The finger's part, played by the touch dispatch.
    void Grab();
    void Drag(float distance);
    void Release();

    /// How far a flick carries.
    float momentumAmount = 15;
    /// Room after the end of the contents, for something that stands over the window's lower edge.
    float endMargin = 0;

private:
    /// The offsets at which the top and the end of the contents meet the window's edges.
    struct Range {
        float top, end;

        float Length() const { return end - top; }
    };

    void LateStep() override;
    void OnDeactivate() override;
    Range Limits() const;
    void MoveTo(float offset);
    void Coast(Range range, float seconds);

    Ref<ScrollThumb> thumb;
    float scrolled = 0;
    float speed = 0;
    float draggedThisFrame = 0;
    bool held = false;
    bool placed = false;
};

}  // namespace luminar
