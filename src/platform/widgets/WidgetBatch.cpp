/*
 * Each widget draws itself into a list of pending quads, which is filed into a run when the widget
 * changes surface or is done. `Add` first sets the transform and the colour that the drawing
 * methods read, so those methods belong inside `Widget::Draw`. Filing picks a run by the area of
 * the whole group, so one widget can end up in several runs but a group is never split.
 */
#include "platform/widgets/WidgetBatch.h"

#include <algorithm>

#include "platform/scene/Node.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Widget.h"

namespace luminar {
namespace {

// Goes round from `min` by way of the corner above it. Positions and texture coordinates both come
// from here, so equal indices mean the same corner.
WidgetBatch::Corners CornersOf(const Rect& rect) {
    return {rect.min, Vec2(rect.min.x, rect.max.y), rect.max, Vec2(rect.max.x, rect.min.y)};
}

}  // namespace

WidgetBatch::WidgetBatch(Vec2 resolution, Rect visible)
    : canvas(Canvas::Bounds()), pixelsPerCanvasUnit(resolution / canvas.Size()), visible(visible) {}

void WidgetBatch::Add(const Widget& widget, float alpha) {
    toCanvas = widget.node().WorldMatrix();
    widgetColor = widget.color.WithAlpha(alpha);
    widget.Draw(*this);
    FilePending();
}

std::vector<WidgetBatch::Run> WidgetBatch::TakeRuns() {
    return std::exchange(runs, {});
}

// Takes the longer of the transformed axes: a widget stretched 2 by 1 on a canvas with 1.5 pixels
// to the unit gives 3.
float WidgetBatch::PixelsPerUnit() const {
    return std::max(glm::length(Vec2(toCanvas[0])), glm::length(Vec2(toCanvas[1]))) * pixelsPerCanvasUnit.y;
}

Vec2 WidgetBatch::SnapToPixel(Vec2 point) const {
    const Vec2 scale = Vec2(toCanvas[0].x, toCanvas[1].y) * pixelsPerCanvasUnit;
    // The correction below divides by the scale and treats each axis by itself, so flat or turned
    // widgets keep their point.
    if (std::min(std::abs(scale.x), std::abs(scale.y)) < 0.01f || std::abs(toCanvas[0].y) > 0.001f) return point;
    const Vec2 pixel = (Vec2(TransformPoint(toCanvas, Vec3(point, 0))) - canvas.min) * pixelsPerCanvasUnit;
    // Adding 0.499 sends an exact half down: pixel 10.5 becomes 10, while 10.6 becomes 11. The
    // shift is divided by the scale to bring it back into the widget's units.
    return point + (glm::floor(pixel + 0.499f) - pixel) / scale;
}

void WidgetBatch::SetSurface(const Surface& surface) {
    if (surface == pendingSurface) return;
    // The waiting quads belong to the old surface, so they must be filed before it is replaced.
    FilePending();
    pendingSurface = surface;
}

void WidgetBatch::AddQuad(const Rect& rect, const Rect& uv, Color color) {
    if (!rect.IsEmpty()) AddQuad(CornersOf(rect), CornersOf(uv), color);
}

void WidgetBatch::AddQuad(const Corners& corners, const Corners& uv, Color color) {
    std::array<Vertex, 4> quad;
    for (std::size_t i = 0; i < quad.size(); ++i) {
        quad[i] = {.position = TransformPoint(toCanvas, Vec3(corners[i], 0)), .uv = uv[i], .color = color};
    }

    Rect area{quad[0].position, quad[0].position};
    for (const Vertex& vertex : quad) area = area.Union({vertex.position, vertex.position});
    if (area.Intersection(visible).IsEmpty()) return;

    // Filing clears the quads but not their area, so the first quad of a group has to replace it.
    pendingArea = pending.empty() ? area : pendingArea.Union(area);
    pending.insert(pending.end(), quad.begin(), quad.end());
}

void WidgetBatch::AddPieceQuad(const Rect& rect, const Rect& uv, const Rect& targetUv, Color color) {
    const std::size_t first = pending.size();
    AddQuad(rect, uv, color);
    const Corners target = CornersOf(targetUv);
    // The normal carries the second set of texture coordinates. If `AddQuad` dropped the quad,
    // nothing was appended and the loop does not run.
    for (std::size_t i = first; i < pending.size(); ++i) pending[i].normal = Vec3(target[i - first], 0);
}

void WidgetBatch::FilePending() {
    if (pending.empty()) return;
    Run& run = RunFor(pendingArea);
    run.vertices.insert(run.vertices.end(), pending.begin(), pending.end());
    run.areas.push_back(pendingArea);
    pending.clear();
}

WidgetBatch::Run& WidgetBatch::RunFor(const Rect& area) {
    const auto liesUnder = [&](const Rect& other) { return !other.Intersection(area).IsEmpty(); };
    Run* earliest = nullptr;
    for (auto run = runs.rbegin(); run != runs.rend(); ++run) {
        // The surface is compared before the overlap, because a group may join a run that it
        // covers: its quads go after those already there. With runs A and B, a new A group joins
        // the first run if it misses B, and opens a third if it overlaps B.
        if (run->surface == pendingSurface) earliest = &*run;
        if (std::ranges::any_of(run->areas, liesUnder)) break;
    }
    return earliest ? *earliest : runs.emplace_back(Run{pendingSurface});
}

}  // namespace luminar
