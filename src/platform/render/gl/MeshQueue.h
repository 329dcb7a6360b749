#pragma once

#include <vector>

#include "platform/render/gl/Painter.h"

namespace luminar {
class MeshView;
}

namespace luminar::gl {

/// Puts meshes in the order of drawing and draws them in few calls. Among those of one style, the views of a large mesh
/// become its instances, and small meshes are merged whichever they are.
class MeshQueue final {
public:
    /// `view` leads from the world to a space whose z is the distance from the viewer.
    explicit MeshQueue(const Matrix& view) : toViewer(view) {}

    /// The lighting must last until the queue is drawn. An `alpha` below 1 fades even an opaque mesh.
    void Add(const MeshView& view, const Lighting& lighting, float alpha = 1);
    bool empty() const { return items.empty(); }
    /// Empties the queue.
    void Draw(Painter& painter);

private:
    struct Item {
        Painter::Style style;
        std::shared_ptr<const Mesh> mesh;
        Geometry::Instance instance;
        /// Lower ones are drawn first.
        std::tuple<bool, int, float, std::uint64_t> rank;
    };
    using Group = std::vector<const Item*>;

    std::vector<Group> MakeGroups() const;
    static void DrawMerged(Painter& painter, const Group& group);
    static void DrawInstanced(Painter& painter, const Group& group);

    Matrix toViewer;
    std::vector<Item> items;
};

}  // namespace luminar::gl
