/*
 * Advances a node once a frame by its velocity and spin, after drag has slowed them.
 */
#include "platform/scene/Body.h"

#include <cmath>

#include "platform/Clock.h"
#include "platform/scene/Node.h"

namespace luminar {

void Body::LateStep() {
    const float seconds = Clock::FrameTime();
    // Exponential decay does not depend on the frame rate: a drag of 0.5 leaves about 61 % after
    // one second.
    velocity *= std::exp(-drag * seconds);
    spin *= std::exp(-spinDrag * seconds);
    node().SetWorldPosition(node().WorldPosition() + velocity * seconds);
    // The new turn is multiplied on the left, so it goes about the parent's axes, not the node's
    // own.
    node().SetEulerAngles(EulerAnglesOf(RotationMatrix(spin * seconds) * RotationMatrix(node().eulerAngles())));
}

}  // namespace luminar
