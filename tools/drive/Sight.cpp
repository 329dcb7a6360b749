/*
 * Builds lists of what is on the screen from the rosters of live widgets, shapes and cameras,
 * afresh on each call. Widgets are measured on the canvas, whose origin is its middle, and solid
 * things through a camera; both end as pixels from the top-left corner. What can be touched is
 * found by asking `TouchDispatcher` or casting a ray at a point, not by looking at flags. The
 * nodes in the results are borrowed from the scene.
 */
#include "tools/drive/Sight.h"

#include <algorithm>
#include <limits>

#include "base/Numbers.h"
#include "base/Text.h"
#include "platform/Application.h"
#include "platform/input/HitBox.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/scene/Roster.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/TextField.h"
#include "platform/widgets/TouchDispatcher.h"
#include "platform/widgets/TouchListener.h"

namespace luminar {
namespace {

using Thing = Sight::Thing;

// Flipping turns the y axis round, so the corners are paired anew: on a screen 600 high, a span of
// 100 to 200 from the bottom becomes 400 to 500 from the top. Without the swap `min` would lie
// below `max`.
Rect FromCanvas(Rect rect) {
    return {Sight::Flip(Canvas::ToScreen({rect.min.x, rect.max.y})),
            Sight::Flip(Canvas::ToScreen({rect.max.x, rect.min.y}))};
}

std::vector<Thing> TopToBottom(std::vector<Thing> things) {
    // Heights are rounded to whole pixels so that a row reads from left to right: centres at 99.8
    // and 100.2 both count as 100, and x decides.
    std::ranges::stable_sort(things, {}, [](const Thing& thing) {
        return std::pair(RoundToInt(thing.rect.Centre().y), thing.rect.Centre().x);
    });
    return things;
}

template <class Kind, class NameOf>
std::vector<Thing> VisibleWidgets(NameOf nameOf) {
    std::vector<Thing> things;
    for (const Widget* widget : Roster<Widget>::Live()) {
        const auto* ofKind = dynamic_cast<const Kind*>(widget);
        // A widget without a name, such as a label with no text, could not be asked for and is
        // left out.
        if (!ofKind || nameOf(*ofKind).empty() || !Panel::Of(widget->node())) continue;
        const Rect rect = widget->VisibleRect();
        if (!rect.IsEmpty()) things.push_back({nameOf(*ofKind), FromCanvas(rect), &widget->node()});
    }
    return TopToBottom(std::move(things));
}

std::string PathOf(const Node& node) {
    return node.parent() ? PathOf(*node.parent()) + "/" + node.name : node.name;
}

bool Listens(const Node& node) {
    return node.Get<TouchListener>() || node.Get<TextField>();
}

// The absolute size keeps the corners in order for a box whose size is negative.
Rect CanvasRectOf(const HitBox& box) {
    return Rect::Around(box.centre, glm::abs(box.size)).Transformed(box.node().WorldMatrix());
}

/// A part of a widget's box that nothing covers: all of it where its middle is free, else a point near its edges.
std::optional<Rect> FreeRect(const HitBox& box, const Panel& panel) {
    Rect rect = CanvasRectOf(box).Intersection(Rect::Around({0, 0}, {Canvas::Width(), Canvas::Height()}));
    if (const auto clip = panel.CanvasClip()) rect = rect.Intersection(*clip);
    if (rect.IsEmpty()) return std::nullopt;
    // The middle is taken after clipping, because callers touch the centre of the rectangle they
    // are given.
    if (TouchDispatcher::ShapeAt(rect.Centre()) == &box) return FromCanvas(rect);
    for (const Vec2& share : {Vec2(0.1f, 0.5f), Vec2(0.9f, 0.5f), Vec2(0.5f, 0.9f), Vec2(0.5f, 0.1f)}) {
        const Vec2 point = rect.min + rect.Size() * share;
        // A rectangle without size makes its centre exactly the point that was tested. In a box
        // 200 wide, the first one tried is 20 from the left edge at half the height.
        if (TouchDispatcher::ShapeAt(point) == &box) return FromCanvas({point, point});
    }
    return std::nullopt;
}

/// The point at which some camera shows the middle of a solid thing, if no other shape is in the way and no widget
/// hides it.
std::optional<Rect> FreePoint(const HitShape& shape) {
    const Rect screen{{0, 0}, {Screen::Width(), Screen::Height()}};
    for (const Camera* camera : Roster<Camera>::Live()) {
        const Vec3 point = camera->WorldToScreen(shape.node().ToWorld(shape.Middle()));
        // A depth of zero or less means that the point is not in front of the camera, although its
        // x and y may still fall on the screen.
        if (!Holds(camera->layers, shape.node().layer()) || point.z <= 0 || !screen.Contains(point)) continue;
        if (TouchDispatcher::HidesWorldAt(Canvas::FromScreen(point))) continue;
        const auto hit = CastRay(camera->RayThrough(point), std::numeric_limits<float>::max());
        // The ray must meet this very node first; otherwise the next camera gets its chance.
        if (hit && hit->node == &shape.node()) return Rect{Sight::Flip(point), Sight::Flip(point)};
    }
    return std::nullopt;
}

/// The listening box over `point` that is nearest to `node` in the tree, whether it is switched on or not.
const HitBox* ControlOf(const Node& node, Vec2 point) {
    // Climbs towards the root and looks at each level's children and the level itself. A label
    // inside a button finds the button one step up, and a label beside its button finds it among
    // their parent's children.
    for (const Node* level = &node; level; level = level->parent()) {
        const HitBox* found = nullptr;
        std::vector<Node*> candidates = level->children();
        candidates.push_back(const_cast<Node*>(level));
        for (const Node* candidate : candidates) {
            const auto* box = candidate->Get<HitBox>();
            if (!box || !candidate->activeInTree() || !Listens(*candidate) || !CanvasRectOf(*box).Contains(point))
                continue;
            // Where several boxes at one level qualify, the one that a touch would reach wins;
            // otherwise the first stays.
            if (!found || box == TouchDispatcher::ShapeAt(point)) found = box;
        }
        if (found) return found;
    }
    return nullptr;
}

}  // namespace

std::vector<Thing> Sight::Labels() {
    return VisibleWidgets<Label>([](const Label& label) { return label.text; });
}

std::vector<Thing> Sight::Sprites() {
    return VisibleWidgets<Sprite>([](const Sprite& sprite) { return sprite.picture() ? sprite.pictureName() : ""; });
}

std::vector<Thing> Sight::Touchables() {
    std::vector<Thing> things;
    for (const HitShape* shape : Roster<HitShape>::Live()) {
        std::optional<Rect> rect;
        if (const Panel* panel = Panel::Of(shape->node())) {
            const auto* box = dynamic_cast<const HitBox*>(shape);
            if (box && Listens(box->node())) rect = FreeRect(*box, *panel);
        } else if (!Input::IsCaptured()) {
            rect = FreePoint(*shape);
        }
        if (rect) things.push_back({PathOf(shape->node()), *rect, &shape->node()});
    }
    return TopToBottom(std::move(things));
}

std::vector<Thing> Sight::Find(Kind kind, std::string_view name) {
    std::vector<Thing> things = kind == Kind::TEXT ? Labels() : kind == Kind::SPRITE ? Sprites() : Touchables();
    std::erase_if(things, [&](const Thing& thing) {
        switch (kind) {
        case Kind::TEXT: return !Contains(thing.name, name);
        case Kind::SPRITE: return thing.name != name;
        // The slashes at both ends make only whole steps of the path match: "Button" finds
        // "Menu/Button/Icon" but not "Menu/ButtonRow".
        case Kind::OBJECT: return !Contains("/" + thing.name + "/", fmt::format("/{}/", name));
        }
        return true;
    });
    return things;
}

bool Sight::TakesTouch(const Thing& thing) {
    const Vec2 point = Canvas::FromScreen(Flip(thing.rect.Centre()));
    const HitBox* control = ControlOf(*thing.node, point);
    // Without a control there is nothing that could be blocked, so the answer is yes. A control
    // that is found but covered or switched off gives no.
    return !control || TouchDispatcher::ShapeAt(point) == control;
}

Vec2 Sight::Flip(Vec2 point) {
    return {point.x, Screen::Height() - point.y};
}

}  // namespace luminar
