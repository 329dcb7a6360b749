#include "platform/widgets/TouchDispatcher.h"

#include <algorithm>
#include <tuple>

#include "platform/input/HitBox.h"
#include "platform/input/Input.h"
#include "platform/scene/Guarded.h"
#include "platform/scene/Roster.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Overlay.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/PressTint.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/TextField.h"
#include "platform/widgets/TouchListener.h"
#include "platform/widgets/Widget.h"

namespace luminar {
namespace {

/// How far the finger must go before a press becomes a drag, in canvas units.
constexpr float DRAG_THRESHOLD = 4;
constexpr float WHEEL_NOTCH = 70;
/// Where the finger's ray starts: in front of every widget.
constexpr float FINGER_Z = -2000;

std::optional<int> LowestDepthBelow(const Node& node) {
    std::optional<int> lowest;
    if (const Widget* widget = node.Get<Widget>(); widget && widget->enabled()) lowest = widget->depth;
    for (const Node* child : node.children()) {
        const auto depth = child->active() && !child->Get<Panel>() ? LowestDepthBelow(*child) : std::nullopt;
        if (depth && (!lowest || *depth < *lowest)) lowest = depth;
    }
    return lowest;
}

/// The higher wins the touch.
auto Rank(const HitShape& shape, const Panel& panel) {
    const Widget* widget = shape.node().Get<Widget>();
    const int depth = widget ? widget->depth : LowestDepthBelow(shape.node()).value_or(0);
    return std::tuple(panel.depth, depth, shape.serial());
}

bool Reaches(const Panel& panel, Vec2 point) {
    if (Input::IsCaptured() && panel.depth < Overlay::DEPTH) return false;
    const auto clip = panel.CanvasClip();
    return !clip || clip->Contains(point);
}

/// The panel of a widget's shape that lies at this point, where a touch reaches it.
const Panel* PanelAt(const HitShape& shape, Vec2 point) {
    const Panel* panel = Panel::Of(shape.node());
    if (!panel || !Reaches(*panel, point) || !shape.Intersect(Ray{{point, FINGER_Z}, {0, 0, 1}})) return nullptr;
    return panel;
}

}  // namespace

HitShape* TouchDispatcher::ShapeAt(Vec2 point) {
    HitShape* best = nullptr;
    std::tuple<int, int, std::uint64_t> bestRank;
    // One that hides the world competes while it is still switched off, and then takes the touch for nobody.
    for (HitShape* shape : Roster<HitShape>::Shown()) {
        const Panel* panel = shape->IsLive() || shape->hidesWorld ? PanelAt(*shape, point) : nullptr;
        if (!panel) continue;
        if (const auto rank = Rank(*shape, *panel); !best || rank > bestRank) {
            best = shape;
            bestRank = rank;
        }
    }
    return best && best->IsLive() ? best : nullptr;
}

bool TouchDispatcher::HidesWorldAt(Vec2 point) {
    return std::ranges::any_of(Roster<HitShape>::Shown(),
                               [&](const HitShape* shape) { return shape->hidesWorld && PanelAt(*shape, point); });
}

void TouchDispatcher::BeginFrame() {
    for (const InputEvent& event : Input::Events()) {
        const Vec2 point = Canvas::FromScreen(event.position);
        Guarded([&] {
            switch (event.kind) {
            case InputEvent::Kind::POINTER_DOWN: return Press(point);
            case InputEvent::Kind::POINTER_MOVE: return Move(point);
            case InputEvent::Kind::POINTER_UP: return Release(point);
            case InputEvent::Kind::WHEEL: return TurnWheel(Canvas::FromScreen(Input::PointerPosition()), event.wheel);
            default: return;
            }
        });
    }
}

void TouchDispatcher::Press(Vec2 point) {
    if (pressed) return;
    pressed = ShapeAt(point);
    lastPoint = point;
    dragging = false;

    TextField* field = TextField::Selected();
    if (field && !(pressed && &pressed->node() == &field->node())) field->Dismiss();
    if (!pressed) return;

    list = pressed->node().GetAbove<ScrollView>();
    if (list) list->Grab();
    AnnouncePress(pressed->node(), true);
}

void TouchDispatcher::Move(Vec2 point) {
    const Vec2 way = point - lastPoint;
    dragging |= glm::length(way) >= DRAG_THRESHOLD;
    if (!dragging || way == Vec2(0)) return;
    lastPoint = point;
    if (list) list->Drag(way.y);
    if (!pressed || !pressed->node().activeInTree()) return;
    if (const auto* listener = pressed->node().Get<TouchListener>()) listener->onDrag(way);
}

void TouchDispatcher::Release(Vec2 point) {
    Move(point);
    if (const auto held = std::exchange(list, nullptr)) held->Release();
    const Ref<HitShape> shape = std::exchange(pressed, nullptr);
    if (!shape) return;

    // Judged before the release is told, which may well move or switch off what was pressed.
    const bool stillOver = ShapeAt(point) == shape.get();
    Node& node = shape->node();
    AnnouncePress(node, false);
    if (!stillOver || !shape->IsLive()) return;
    if (auto* field = node.Get<TextField>(); field && field->enabled()) field->SetSelected(true);
    if (const auto* listener = node.Get<TouchListener>()) listener->onClick();
}

void TouchDispatcher::AnnouncePress(Node& node, bool isPressed) {
    if (auto* tint = node.Get<PressTint>()) tint->SetPressed(isPressed);
    if (const auto* listener = node.Get<TouchListener>()) listener->onPress(isPressed);
}

/// The wheel drags the list that a finger there would, so it is blocked by whatever blocks a finger.
void TouchDispatcher::TurnWheel(Vec2 point, float notches) {
    const HitShape* shape = ShapeAt(point);
    if (ScrollView* under = shape ? shape->node().GetAbove<ScrollView>() : nullptr)
        under->ScrollBy(-notches * WHEEL_NOTCH);
}

}  // namespace luminar
