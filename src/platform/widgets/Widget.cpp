/*
 * Keeps a widget's rectangle, fits the hit box to it and works out how much of it can be seen.
 * Everything starts from `LocalRect`, which is derived from size and pivot on each call and never
 * stored.
 */
#include "platform/widgets/Widget.h"

#include "platform/input/HitBox.h"
#include "platform/scene/Roster.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Panel.h"

namespace luminar {

void Widget::OnWake() {
    Roster<Widget>::Enrol(*this);
}

void Widget::SetSize(int width, int height) {
    size = {std::max(width, 0), std::max(height, 0)};
    FitHitBox();
}

void Widget::SetHitBoxFollows(bool follows) {
    hitBoxFollows = follows;
    FitHitBox();
}

void Widget::FitHitBox() const {
    // A hit box added later is fitted only at the next call of `SetSize` or `SetHitBoxFollows`.
    if (HitBox* box = hitBoxFollows ? node().Get<HitBox>() : nullptr) {
        box->size = Vec3(size, 0);
        box->centre = Vec3(LocalRect().Centre(), 0);
    }
}

Rect Widget::LocalRect() const {
    // A centred widget of 100 by 40 runs from (-50, -20) to (50, 20).
    const Vec2 corner = -PivotPoint(pivot) * Vec2(size);
    return {corner, corner + Vec2(size)};
}

Rect Widget::CanvasRect() const {
    return LocalRect().Transformed(node().WorldMatrix());
}

float Widget::AlphaAt(const Node& node) {
    float alpha = 1;
    for (const Node* above = &node; above; above = above->parent()) {
        // Each factor is clamped by itself, so an alpha above 1 cannot make up for a faint parent.
        if (const Widget* widget = above->Get<Widget>()) alpha *= glm::clamp(widget->color.a, 0.f, 1.f);
        if (const Panel* panel = above->Get<Panel>()) alpha *= glm::clamp(panel->alpha, 0.f, 1.f);
    }
    return alpha;
}

float Widget::FinalAlpha() const {
    return AlphaAt(node());
}

Rect Widget::VisibleRect() const {
    const Panel* panel = Panel::Of(node());
    if (!IsLive() || !panel || !panel->enabled() || FinalAlpha() < LEAST_VISIBLE_ALPHA) return {};
    const Rect onScreen = CanvasRect().Intersection(Canvas::Bounds());
    const Rect visible = onScreen.Intersection(panel->CanvasClip().value_or(onScreen));
    return visible.IsEmpty() ? Rect{} : visible;
}

}  // namespace luminar
