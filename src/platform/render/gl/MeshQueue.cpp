/*
 * Collects meshes and draws them in as few calls as their order allows. Add turns each view into
 * an item with a style, a colour and a rank; Draw sorts the items by rank, groups neighbours that
 * can share a call, and hands each group to the painter. The groups point into the item list, so
 * it must not change until they are drawn.
 */
#include "platform/render/gl/MeshQueue.h"

#include <algorithm>
#include <glm/matrix.hpp>

#include "base/Numbers.h"
#include "platform/render/MeshView.h"
#include "platform/scene/Node.h"

namespace luminar::gl {
namespace {

bool IsSmall(const Mesh& mesh) {
    return mesh.vertices.size() <= 32;
}

}  // namespace

void MeshQueue::Add(const MeshView& view, const Lighting& lighting, float alpha) {
    const Material* material = view.material();
    if (!material || !view.mesh || view.mesh->triangles.empty()) return;
    const Matrix& placement = view.node().WorldMatrix();

    // A negative determinant means the placement mirrors, as a scale of (-1, 1, 1) does, which
    // turns the triangles' winding round.
    Painter::Style style{.surface = Surface::Of(*material),
                         .lighting = material->shading == Material::Shading::LIT ? &lighting : nullptr,
                         .mirrored = glm::determinant(glm::mat3(placement)) < 0};
    const bool solid = style.surface.blend == Material::Blend::OPAQUE;
    // Decided before the blend mode may change below, so an opaque mesh that is fading still
    // writes depth.
    style.depth = solid ? Painter::Depth::TEST_AND_WRITE : Painter::Depth::TEST;
    if (solid && alpha < 1) style.surface.blend = Material::Blend::ALPHA;

    Color color = Surface::ColorOf(*material);
    // An opaque material's own alpha is ignored; otherwise the two multiply, so 0.5 faded by 0.5
    // gives 0.25.
    color.a = solid ? alpha : color.a * alpha;
    if (color.a <= 0) return;

    // The solid go from near to far, so that what they hide is not shaded at all.
    const bool blended = style.surface.blend != Material::Blend::OPAQUE;
    const float distance = (toViewer * placement[3]).z;
    // Opaque items come first, then lower material orders. Negating the distance puts blended
    // items from far to near: -10 sorts before -3. The serial settles ties, so equal items do not
    // swap places between frames.
    items.push_back({std::move(style),
                     view.mesh,
                     {placement, color},
                     {blended, material->order, blended ? -distance : distance, view.serial()}});
}

void MeshQueue::Draw(Painter& painter) {
    std::ranges::sort(items, {}, &Item::rank);
    for (const Group& group : MakeGroups()) {
        // Looking at the first item is enough: a group holds either one mesh throughout or only
        // small ones.
        IsSmall(*group[0]->mesh) ? DrawMerged(painter, group) : DrawInstanced(painter, group);
    }
    items.clear();
}

std::vector<MeshQueue::Group> MeshQueue::MakeGroups() const {
    std::vector<Group> groups;
    for (const Item& item : items) {
        const auto takesItem = [&](const Group& group) {
            const Item& first = *group[0];
            return first.style == item.style &&
                   (first.mesh == item.mesh || (IsSmall(*first.mesh) && IsSmall(*item.mesh)));
        };
        // What is blended must keep its turn.
        const bool keepsTurn = item.style.surface.blend != Material::Blend::OPAQUE && !groups.empty();
        // An opaque item may join any earlier group, a blended one only the latest. Styles A, B, A
        // thus make two groups when opaque but three when blended.
        const auto group = std::find_if(keepsTurn ? groups.end() - 1 : groups.begin(), groups.end(), takesItem);
        (group == groups.end() ? groups.emplace_back() : *group).push_back(&item);
    }
    return groups;
}

void MeshQueue::DrawMerged(Painter& painter, const Group& group) {
    std::vector<Vertex> vertices;
    std::vector<int> triangles;
    for (const Item* item : group) {
        const auto& [placement, color] = item->instance;
        // The inverse transpose keeps normals at right angles to a surface that is scaled
        // unevenly. Their length may change; the lighting normalizes them.
        const glm::mat3 forNormals = glm::transpose(glm::inverse(glm::mat3(placement)));
        // Indices are shifted by the vertices already gathered, so this must run before the item's
        // own are added: after a mesh of 4 vertices, index 2 becomes 6.
        for (const int index : item->mesh->triangles) triangles.push_back(Count(vertices) + index);
        for (std::size_t i = 0; i < item->mesh->vertices.size(); ++i) {
            const Vertex own = Vertex::Of(*item->mesh, i);
            vertices.push_back(
                {TransformPoint(placement, own.position), forNormals * own.normal, own.uv, own.color * color});
        }
    }
    painter.DrawTriangles(group[0]->style, vertices, triangles);
}

void MeshQueue::DrawInstanced(Painter& painter, const Group& group) {
    std::vector<Geometry::Instance> instances;
    for (const Item* item : group) instances.push_back(item->instance);
    painter.DrawInstances(group[0]->style, group[0]->mesh, instances);
}

}  // namespace luminar::gl
