#pragma once

#include <vector>

#include "platform/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Layer.h"

namespace luminar {

/// Lights the lit materials of some layers. A mesh takes every ambient light and the first four others.
class Light final : public Component {
public:
    /// A DIRECTIONAL light shines along its node's z axis; a POINT light from its node, fading out at `range`.
    enum class Kind { AMBIENT, DIRECTIONAL, POINT };

    explicit Light(Kind kind, Color color = Color::WHITE, float intensity = 1)
        : kind(kind), color(color), intensity(intensity) {}

    Kind kind;
    Color color;
    float intensity;
    float range = 10;
    /// Empty for all layers.
    std::vector<Layer> layers;

private:
    void OnWake() override;
};

}  // namespace luminar
