#pragma once

#include "platform/scene/Component.h"

namespace luminar {

class Camera;

/// Enlarges the orthographic `Camera` on its node on a tall screen, so that it shows as much from side to side.
class BaseOrthographicCamera : public Component {
public:
    static constexpr float DEFAULT_SIZE = 16;

    /// On a 2:3 screen.
    float baseSize = DEFAULT_SIZE;
    Ref<Camera> cam;

protected:
    void Start() override;
};

}  // namespace luminar
