#pragma once

#include <memory>
#include <vector>

#include "platform/Math.h"
#include "platform/scene/Component.h"

namespace luminar {

class Texture;

/// The reflections of a bright light in the lens, added over the picture of each camera that sees its node's layer.
class Flare final : public Component {
public:
    struct Element {
        std::shared_ptr<const Texture> texture;
        /// 0 at the light, 1 in the middle of the screen, 2 opposite the light.
        float position = 0;
        /// As a share of the screen's width, at brightness 1.
        Vec2 size{0.2f, 0.2f};
        Color color;
    };

    std::vector<Element> elements;
    float brightness = 1;

private:
    void OnWake() override;
};

}  // namespace luminar
