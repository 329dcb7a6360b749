/*
 * Draws one panel: its widgets and meshes in the order of their depths. Gather walks the nodes,
 * putting widgets and meshes with a widget depth into a sorted list and other meshes straight into
 * the queue, which is drawn first. Draw then goes through the list, collecting runs of widgets or
 * of meshes and flushing one kind whenever the other begins. This keeps the order while sharing
 * calls.
 */
#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>

#include "platform/render/MeshView.h"
#include "platform/render/gl/MeshQueue.h"
#include "platform/render/gl/Passes.h"
#include "platform/scene/Node.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/Widget.h"
#include "platform/widgets/WidgetBatch.h"

namespace luminar::gl {
namespace {

/// How far before and behind the canvas things are still drawn.
constexpr float Z_REACH = 10'000;
/// How far a widget may draw beyond its rectangle, as a label with little height does.
constexpr float OVERHANG = 48;

// The softness comes from the nearest panel with a clip, starting at this one and going up through
// its parents; with none it is 0.
Painter::View ViewOf(const Panel& panel) {
    const Rect canvas = Canvas::Bounds();
    const Panel* clipper = &panel;
    while (clipper && !clipper->clip)
        clipper = clipper->node().parent() ? Panel::Of(*clipper->node().parent()) : nullptr;
    // This projection looks along positive z, so a larger z is farther away.
    return {
        .viewProjection = glm::orthoLH_NO(canvas.min.x, canvas.max.x, canvas.min.y, canvas.max.y, -Z_REACH, Z_REACH),
        .clip = panel.CanvasClip(),
        .clipSoftness = clipper ? clipper->clipSoftness : Vec2(0)};
}

class PanelPass final {
public:
    // Members are initialized in the order of their declaration: `visible` needs `view`, and
    // `widgets` needs `visible`.
    PanelPass(Painter& painter, const Panel& panel, Vec2 resolution)
        : painter(painter),
          panel(panel),
          view(ViewOf(panel)),
          visible(Canvas::Bounds().Intersection(view.clip.value_or(Canvas::Bounds()))),
          widgets(resolution, visible) {}

    void Draw() {
        const Node* parent = panel.node().parent();
        Gather(panel.node(), (parent ? Widget::AlphaAt(*parent) : 1) * glm::clamp(panel.alpha, 0.f, 1.f));
        std::ranges::sort(entries, {}, [](const Entry& entry) { return std::pair(entry.depth, entry.serial); });

        painter.SetView(view);
        // Must be read before the queue is drawn, as drawing empties it.
        sortsByZ = !meshes.empty();
        if (sortsByZ) painter.ClearDepth();
        meshes.Draw(painter);
        for (const Entry& entry : entries) {
            if (entry.widget) {
                // Whatever was collected before this entry has to be drawn before it. With a
                // widget at depth 1, a mesh at 2 and a widget at 3, the mesh flushes the first
                // widget and the second widget flushes the mesh.
                DrawMeshes();
                widgets.Add(*entry.widget, entry.alpha);
            } else {
                DrawWidgets();
                meshes.Add(*entry.mesh, lighting, entry.alpha);
            }
        }
        // At most one of the two still holds anything, so their order here does not matter.
        DrawMeshes();
        DrawWidgets();
    }

private:
    /// A widget, or a mesh that takes its turn among them.
    struct Entry {
        int depth;
        std::uint64_t serial;
        float alpha;
        const Widget* widget;
        const MeshView* mesh;
    };

    // Alpha multiplies on the way down, and a node that has become too faint ends the walk for
    // everything below it. A widget that is disabled or out of sight is only left out itself: its
    // alpha still counts and its children are still visited.
    void Gather(const Node& node, float alpha) {
        const Widget* widget = node.Get<Widget>();
        if (widget) alpha *= glm::clamp(widget->color.a, 0.f, 1.f);
        if (alpha < Widget::LEAST_VISIBLE_ALPHA) return;

        if (widget && widget->enabled() && MayShow(*widget)) {
            entries.push_back({widget->depth, widget->serial(), alpha, widget, nullptr});
        }
        for (const auto& component : node.components()) {
            const auto* mesh = dynamic_cast<const MeshView*>(component.get());
            if (!mesh || !mesh->enabled()) continue;
            if (mesh->widgetDepth) {
                entries.push_back({*mesh->widgetDepth, mesh->serial(), alpha, nullptr, mesh});
            } else {
                meshes.Add(*mesh, lighting, alpha);
            }
        }
        for (const Node* child : node.children()) {
            // A child with a panel of its own is skipped with its whole subtree.
            if (child->active() && !child->Get<Panel>()) Gather(*child, alpha);
        }
    }

    // With a visible area starting at x = 0, a widget that ends at -30 is kept and one that ends
    // at -60 is not.
    bool MayShow(const Widget& widget) const {
        return !widget.CanvasRect().Intersection({visible.min - OVERHANG, visible.max + OVERHANG}).IsEmpty();
    }

    void DrawMeshes() {
        if (meshes.empty()) return;
        // Clearing here puts each batch on top of what came before, while its meshes still hide
        // one another. When meshes sort by z, the depth must stay, since it decides what they
        // cover.
        if (!sortsByZ) painter.ClearDepth();
        meshes.Draw(painter);
    }

    void DrawWidgets() {
        for (const WidgetBatch::Run& run : widgets.TakeRuns()) {
            painter.DrawQuads({run.surface, sortsByZ ? Painter::Depth::TEST : Painter::Depth::IGNORE}, run.vertices);
        }
    }

    Painter& painter;
    const Panel& panel;
    const Painter::View view;
    const Rect visible;
    // The queue's items keep a pointer to this, so it has to live as long as they do.
    const Lighting lighting = Lighting::OfCanvas();
    std::vector<Entry> entries;
    WidgetBatch widgets;
    // With an identity view the distance is simply the world's z, which agrees with the
    // projection.
    MeshQueue meshes{Matrix(1)};
    /// Whether meshes without a widget depth hide what lies behind them.
    bool sortsByZ = false;
};

}  // namespace

void DrawPanel(Painter& painter, const Panel& panel, Vec2 resolution) {
    PanelPass(painter, panel, resolution).Draw();
}

}  // namespace luminar::gl
