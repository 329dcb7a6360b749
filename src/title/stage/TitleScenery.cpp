/*
 * Makes the materials and shapes that the title's models are put together from. A caller pairs a
 * `MeshBuilder` with a material and hands both to `AddModel`, which builds the mesh and hangs it
 * in the scene. Each call for a material makes a new one, so models share one only if the caller
 * passes the same pointer on.
 */
#include "title/stage/TitleScenery.h"

#include <string>

#include "core/util/ReversiUtil.h"
#include "platform/render/MeshView.h"

namespace luminar {

namespace TitleScenery {

namespace {

constexpr Color DISC_BLACK{0.05f, 0.05f, 0.06f};
constexpr Color DISC_WHITE{0.96f, 0.94f, 0.88f};

// An empty name leaves the material without a texture, which is how brass and lacquer come by
// their plain colours.
Material Textured(std::string_view texture) {
    Material material;
    if (!texture.empty()) {
        material.SetTexture(Material::MAIN_TEXTURE, ReversiUtil::LoadResourceTexture("title/" + std::string(texture)));
    }
    return material;
}

SharedMaterial Lit(std::string_view texture, Color color, float metallic, float glossiness) {
    Material material = Textured(texture);
    material.shading = Material::Shading::LIT;
    material.SetColor(Material::MAIN_COLOR, color);
    material.SetFloat("_Metallic", metallic);
    material.SetFloat("_Glossiness", glossiness);
    return std::make_shared<Material>(material);
}

}  // namespace

SharedMaterial Painted(std::string_view texture, Material::Blend blend, int order) {
    Material material = Textured(texture);
    material.blend = blend;
    material.order = order;
    return std::make_shared<Material>(material);
}

SharedMaterial Walnut() {
    return Lit("lounge_walnut", Color::WHITE, 0, 0);
}

SharedMaterial Brass() {
    return Lit("", {0.92f, 0.68f, 0.28f}, 0.8f, 0.7f);
}

SharedMaterial Lacquer() {
    return Lit("", Color::WHITE, 0, 0.7f);
}

MeshBuilder Disc(float radius) {
    // The outline runs from the rim at height 0 to the axis at 0.175 and is turned about y. The
    // lower half is the same shape mirrored, so the two meet at the rim without a gap.
    const MeshBuilder half =
        MeshBuilder::Lathe({{1, 0}, {0.99f, 0.06f}, {0.95f, 0.12f}, {0.87f, 0.15f}, {0.5f, 0.17f}, {0, 0.175f}}, 48);
    return half.Tinted(DISC_BLACK).Add(half.Tinted(DISC_WHITE).Scaled({1, -1, 1})).Scaled(Vec3(radius));
}

MeshBuilder Hoop(float radius, float wireRadius) {
    // The wire's middle runs at `radius`: with 0.32 and 0.07 the hoop reaches out to 0.39, and its
    // inner part sinks into a pillar of radius 0.32.
    return MeshBuilder::Lathe(MeshBuilder::Arc({radius, 0}, wireRadius, -180, 180, 12), 48);
}

Node& AddModel(Node& parent, std::string_view name, const MeshBuilder& shape, SharedMaterial material) {
    Node& model = parent.CreateChild(name);
    model.Add<MeshView>(shape.Build(std::string(name)), std::move(material));
    return model;
}

}  // namespace TitleScenery

}  // namespace luminar
