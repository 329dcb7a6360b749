#pragma once

#include "platform/Math.h"
#include "platform/scene/Component.h"

namespace luminar {

/// Moves and turns its node by forces, without gravity or collisions. A push acts for `PUSH_TIME`, whatever the rate
/// of frames.
class Body final : public Component {
public:
    static constexpr float PUSH_TIME = 0.02f;

    void AddForce(Vec3 force) { velocity += force / mass * PUSH_TIME; }
    void AddTorque(Vec3 torque) { spin += glm::degrees(torque / inertia * PUSH_TIME); }

    float mass = 1;
    float inertia = 1;
    /// The share of the speed and of the spin that is lost in a second.
    float drag = 0;
    float spinDrag = 0.05f;
    Vec3 velocity{0, 0, 0};
    /// Degrees a second about each axis.
    Vec3 spin{0, 0, 0};

private:
    void LateStep() override;
};

}  // namespace luminar
