#pragma once

#include "platform/Math.h"
#include "platform/scene/Component.h"
#include "platform/widgets/Pivot.h"

namespace luminar {

class WidgetBatch;

/// A flat rectangle that the nearest `Panel` above it draws; one to a node. It has no back: a negative scale mirrors
/// it. Without a panel above it, it is not drawn.
class Widget : public Component {
public:
    /// Anything fainter is not drawn.
    static constexpr float LEAST_VISIBLE_ALPHA = 0.002f;

    /// The product of the alphas of the widgets and panels on a node and above it.
    static float AlphaAt(const Node& node);

    int width() const { return size.x; }
    int height() const { return size.y; }
    void SetSize(int width, int height);
    void SetWidth(int width) { SetSize(width, size.y); }
    void SetHeight(int height) { SetSize(size.x, height); }

    /// Makes the node's `HitBox` take this widget's rectangle, now and at every change of size.
    void SetHitBoxFollows(bool follows);

    /// In the node's own space.
    Rect LocalRect() const;
    Rect CanvasRect() const;
    /// Its own alpha times that of the widgets and panels above it.
    float FinalAlpha() const;
    /// The part that is on the screen and not clipped away; empty when it is not live or is transparent.
    Rect VisibleRect() const;

    /// Adds the widget's quads, in the node's own space.
    virtual void Draw(WidgetBatch& batch) const = 0;

    int depth = 0;
    /// The alpha passes down to the widgets on nodes below.
    Color color;
    /// The point of the rectangle that lies on the node.
    Pivot pivot = Pivot::CENTER;

private:
    void OnWake() override;
    void FitHitBox() const;

    glm::ivec2 size{100, 100};
    bool hitBoxFollows = false;
};

}  // namespace luminar
