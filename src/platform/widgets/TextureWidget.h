#pragma once

#include <memory>
#include <optional>

#include "platform/render/Material.h"
#include "platform/widgets/Widget.h"

namespace luminar {

class Texture;

/// A whole texture as a widget. Without a texture it draws nothing.
class TextureWidget final : public Widget {
public:
    void Draw(WidgetBatch& batch) const override;

    std::shared_ptr<const Texture> texture;
    Rect uv{{0, 0}, {1, 1}};
    /// With one, `texture` is its main texture. Without, the texture is blended by its alpha.
    std::optional<Material> material;
};

}  // namespace luminar
