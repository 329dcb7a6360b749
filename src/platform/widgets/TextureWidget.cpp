/*
 * Draws a texture as one quad, adapting its material's surface, if it has one, to a flat widget.
 */
#include "platform/widgets/TextureWidget.h"

#include "platform/widgets/WidgetBatch.h"

namespace luminar {

void TextureWidget::Draw(WidgetBatch& batch) const {
    if (!texture) return;
    Surface surface = material ? Surface::Of(*material) : Surface::Flat(texture);
    surface.main.texture = texture;
    surface.bothSides = true;
    // An opaque surface would ignore the tint's alpha, so the widget could not fade.
    if (surface.blend == Material::Blend::OPAQUE) surface.blend = Material::Blend::ALPHA;
    if (surface.shading == Material::Shading::LIT) surface.shading = Material::Shading::UNLIT;

    const Rect whole{{0, 0}, {1, 1}};
    const auto isInside = [&](Vec2 corner) {
        return whole.Contains(corner * surface.main.scale + surface.main.offset);
    };
    // A uv corner of 1 with a scale of 2 and no offset lands on 2, outside the texture, so it must
    // repeat.
    surface.repeats = !isInside(uv.min) || !isInside(uv.max);

    batch.SetSurface(surface);
    const Color tint = material ? batch.color() * Surface::ColorOf(*material) : batch.color();
    if (surface.shading != Material::Shading::PIECE) return batch.AddQuad(LocalRect(), uv, tint);
    const Material::TextureSlot target = material->GetTexture("_TargetTex");
    // An offset of 0.25 and a scale of 0.5 give a target from 0.25 to 0.75.
    batch.AddPieceQuad(LocalRect(), uv, {target.offset, target.offset + target.scale}, tint);
}

}  // namespace luminar
