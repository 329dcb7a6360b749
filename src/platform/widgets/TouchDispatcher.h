#pragma once

#include "platform/Singleton.h"

namespace luminar {

class HitShape;
class ScrollView;

/// Turns the pointer into the presses, drags and clicks of widgets, by the rules that `TouchListener` gives.
class TouchDispatcher final : public Service {
public:
    static TouchDispatcher& instance() { return Lazy<TouchDispatcher>(); }

    /// The shape that a touch at this point of the canvas would press, or null.
    static HitShape* ShapeAt(Vec2 point);
    /// Whether a shown widget's shape that `hidesWorld` lies at this point of the canvas.
    static bool HidesWorldAt(Vec2 point);

    void BeginFrame() override;

private:
    void Press(Vec2 point);
    void Move(Vec2 point);
    void Release(Vec2 point);
    void AnnouncePress(Node& node, bool isPressed);
    void TurnWheel(Vec2 point, float notches);

    Ref<HitShape> pressed;
    Ref<ScrollView> list;
    Vec2 lastPoint{0, 0};
    bool dragging = false;
};

}  // namespace luminar
