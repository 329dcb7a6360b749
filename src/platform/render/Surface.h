#pragma once

#include "platform/render/Material.h"

namespace luminar {

/// All that the renderer reads of a material, but for its colour, which travels with the vertices. Triangles of equal
/// surfaces can be drawn in one call.
struct Surface {
    static Surface Of(const Material& material);
    static Color ColorOf(const Material& material);
    /// An unlit picture, as most widgets are.
    static Surface Flat(std::shared_ptr<const Texture> texture, Material::Blend blend = Material::Blend::ALPHA);

    bool operator==(const Surface&) const = default;

    Material::TextureSlot main;
    Material::Shading shading = Material::Shading::UNLIT;
    Material::Blend blend = Material::Blend::OPAQUE;
    bool bothSides = false;
    /// Whether the textures go on beyond their edges.
    bool repeats = false;

    float metallic = 0;
    float glossiness = 0;
    /// A colour, and a share of the surface's own.
    Vec4 emission{0, 0, 0, 0};

    /// Which part of it a piece shows travels with the vertices, so that all the pieces of a picture are one surface.
    std::shared_ptr<const Texture> pieceTarget;
    std::shared_ptr<const Texture> pieceAdd;
    std::shared_ptr<const Texture> pieceMultiply;
};

}  // namespace luminar
