#pragma once

#include <memory>
#include <optional>

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/scene/Component.h"

namespace luminar {

/// Draws a mesh at its node, for the cameras that see the node's layer.
///
/// Below a `Panel` it is drawn with that panel's widgets instead, in design units and under a fixed light: before
/// them, hiding those that lie behind it in z, or, given a `widgetDepth`, in its turn among them.
class MeshView final : public Component {
public:
    MeshView(std::shared_ptr<const Mesh> mesh, std::shared_ptr<const Material> material)
        : mesh(std::move(mesh)), shared(std::move(material)) {}

    /// Null when it has none; then nothing is drawn.
    const Material* material() const { return own ? &*own : shared.get(); }
    void SetMaterial(std::shared_ptr<const Material> material) {
        shared = std::move(material);
        own.reset();
    }
    /// This view's own copy of its material, made on first use.
    Material& OwnMaterial() { return own ? *own : own.emplace(shared ? *shared : Material()); }

    std::shared_ptr<const Mesh> mesh;
    std::optional<int> widgetDepth;

private:
    void OnWake() override;

    std::shared_ptr<const Material> shared;
    std::optional<Material> own;
};

}  // namespace luminar
