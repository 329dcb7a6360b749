#pragma once

#include <memory>
#include <string_view>

#include "platform/render/Material.h"
#include "platform/render/MeshBuilder.h"
#include "platform/scene/Node.h"

namespace luminar {

/// What the title's models are made of.
namespace TitleScenery {

using SharedMaterial = std::shared_ptr<const Material>;

/// One of the title's textures, unlit; without a name, only the vertex colours.
SharedMaterial Painted(std::string_view texture, Material::Blend blend = Material::Blend::OPAQUE, int order = 0);
SharedMaterial Walnut();
SharedMaterial Brass();
/// Glossy, in the vertex colours.
SharedMaterial Lacquer();

/// A playing disc that lies black side up.
MeshBuilder Disc(float radius);
/// A round wire about the y axis.
MeshBuilder Hoop(float radius, float wireRadius);

/// A new child of `parent` that shows `shape`.
Node& AddModel(Node& parent, std::string_view name, const MeshBuilder& shape, SharedMaterial material);

}  // namespace TitleScenery

}  // namespace luminar
