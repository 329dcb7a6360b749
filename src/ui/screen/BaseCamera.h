#pragma once

#include "platform/scene/Component.h"

namespace luminar {

class Camera;

/// How many times taller the screen is than the 2:3 that the game is laid out for; 1 at least.
float ExtraTallness();

/// Widens the perspective `Camera` on its node on a tall screen, so that it shows as much from side to side.
class BaseCamera : public Component {
public:
    static constexpr float DEFAULT_FOV = 60;

    /// On a 2:3 screen.
    float baseFOV = DEFAULT_FOV;
    Ref<Camera> cam;

protected:
    void Start() override;
};

}  // namespace luminar
