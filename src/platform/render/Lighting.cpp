/*
 * Turns the live lights that reach a layer into plain values for the shader. Ambient lights are
 * summed, while the others fill `places` and `colors` in step, so that one index means the same
 * light in both.
 */
#include "platform/render/Lighting.h"

#include "base/Numbers.h"
#include "platform/render/Light.h"
#include "platform/scene/Roster.h"

namespace luminar {
namespace {

constexpr std::size_t MOST_LIGHTS = 4;

}  // namespace

Lighting Lighting::OfLayer(Layer layer) {
    Lighting lighting;
    for (const Light* light : Roster<Light>::Live()) {
        if (light->intensity <= 0 || (!light->layers.empty() && !Holds(light->layers, layer))) continue;
        const Vec3 color = Vec3(light->color.r, light->color.g, light->color.b) * light->intensity;
        if (light->kind == Light::Kind::AMBIENT) {
            // Ambient light takes no slot, so it still counts once the four are used up.
            lighting.ambient += color;
        } else if (lighting.places.size() < MOST_LIGHTS) {
            const Matrix& placement = light->node().WorldMatrix();
            const bool isPoint = light->kind == Light::Kind::POINT;
            // Negated because the light shines along z while the shader wants the way towards it.
            // The matrix columns already carry the right w: 1 for the position, 0 for an axis.
            lighting.places.push_back(isPoint ? placement[3] : -glm::normalize(placement[2]));
            lighting.colors.emplace_back(color, isPoint ? 1 / light->range : 0);
        }
    }
    return lighting;
}

Lighting Lighting::OfCanvas() {
    return {Vec3(0.5f), {glm::normalize(Vec4(-0.4f, 0.55f, -0.75f, 0))}, {Vec4(0.66f, 0.65f, 0.62f, 0)}};
}

}  // namespace luminar
