#pragma once

#include "platform/Math.h"
#include "platform/scene/Component.h"

namespace luminar {

class Body;
class Template;

/// One feather: it fades in, is blown about as it sinks, fades out and destroys itself.
class Feather_vol2 final : public Component {
public:
    static constexpr float INIT_SPEED_Y = -800;
    static const Template PREFAB;

    void AddForce(Vec3 addForce) { forceNow += addForce; }

private:
    void Start() override;
    void Step() override;
    Routine Move();
    Routine FadeTo(float alpha);

    Ref<Body> rigidbody;
    Vec3 forceNow{0, INIT_SPEED_Y, 0};
    bool isMove = false;
};

}  // namespace luminar
