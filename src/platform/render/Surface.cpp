/*
 * Boils a material down to a comparable `Surface`, reading only the properties that its shading
 * uses. The rest keep their defaults, so that materials differing only in unused properties still
 * compare equal.
 */
#include "platform/render/Surface.h"

namespace luminar {

Surface Surface::Of(const Material& material) {
    Surface surface{material.GetTexture(Material::MAIN_TEXTURE), material.shading, material.blend, material.bothSides};
    surface.repeats = material.shading != Material::Shading::PIECE;
    if (material.shading == Material::Shading::LIT) {
        surface.metallic = material.GetFloat("_Metallic");
        surface.glossiness = material.GetFloat("_Glossiness");
        // `_Emission` is read twice, as a colour and as a number; the number becomes the fourth
        // component.
        const Color glow = material.HasColor("_Emission") ? material.GetColor("_Emission") : Color::BLACK;
        surface.emission = {glow.r, glow.g, glow.b, material.GetFloat("_Emission")};
    } else if (material.shading == Material::Shading::PIECE) {
        surface.pieceTarget = material.GetTexture("_TargetTex").texture;
        surface.pieceAdd = material.GetTexture("_BebelAddTex").texture;
        surface.pieceMultiply = material.GetTexture("_BebelMultiTex").texture;
        // A piece is never drawn opaque; other blends stay as they are.
        if (surface.blend == Material::Blend::OPAQUE) surface.blend = Material::Blend::ALPHA;
    }
    return surface;
}

Color Surface::ColorOf(const Material& material) {
    // Both colours multiply, so white in one leaves the other unchanged.
    return material.GetColor(Material::MAIN_COLOR) * material.GetColor("_MainColor");
}

Surface Surface::Flat(std::shared_ptr<const Texture> texture, Material::Blend blend) {
    return {.main = {std::move(texture)}, .blend = blend, .bothSides = true};
}

}  // namespace luminar
