#pragma once

#include <array>
#include <vector>

#include "platform/Math.h"
#include "platform/render/Surface.h"
#include "platform/render/Vertex.h"

namespace luminar {

class Widget;

/// Gathers the quads of widgets into few runs of one surface each. A widget joins an earlier run of its surface when
/// nothing that was added since lies under it, so the picture is the same as if each were drawn in its turn.
class WidgetBatch final {
public:
    struct Run {
        Surface surface;
        /// On the canvas; four to a quad, going round it.
        std::vector<Vertex> vertices;
        /// What each of its widgets covers.
        std::vector<Rect> areas;
    };

    using Corners = std::array<Vec2, 4>;

    /// The canvas is drawn at `resolution` pixels, and quads outside `visible` are dropped.
    WidgetBatch(Vec2 resolution, Rect visible);

    /// `alpha` is the widget's final one.
    void Add(const Widget& widget, float alpha);
    /// Gives the runs, in the order of drawing, and starts afresh.
    std::vector<Run> TakeRuns();

    // For `Widget::Draw`. Positions are in the space of the widget's node.

    /// The widget's colour, with its final alpha.
    Color color() const { return widgetColor; }
    /// How many pixels of the picture one of the widget's units covers.
    float PixelsPerUnit() const;
    /// The nearest point on a corner of a pixel, unless the widget is turned or flat.
    Vec2 SnapToPixel(Vec2 point) const;

    void SetSurface(const Surface& surface);
    void AddQuad(const Rect& rect, const Rect& uv, Color color);
    void AddQuad(const Corners& corners, const Corners& uv, Color color);
    /// For a PIECE surface: `targetUv` is the part of the picture that shows through the mask.
    void AddPieceQuad(const Rect& rect, const Rect& uv, const Rect& targetUv, Color color);

private:
    void FilePending();
    Run& RunFor(const Rect& area);

    Rect canvas;
    Vec2 pixelsPerCanvasUnit;
    Rect visible;
    std::vector<Run> runs;

    Matrix toCanvas{1};
    Color widgetColor;
    Surface pendingSurface;
    std::vector<Vertex> pending;
    Rect pendingArea{};
};

}  // namespace luminar
