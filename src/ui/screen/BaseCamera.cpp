/*
 * Turns the screen's proportions into a vertical viewing angle once, at start.
 */
#include "ui/screen/BaseCamera.h"

#include <algorithm>
#include <cmath>

#include "platform/Application.h"
#include "platform/render/Camera.h"
#include "platform/scene/Node.h"

namespace luminar {

float ExtraTallness() {
    constexpr float TARGET_ASPECT = 1.5f;
    return std::max(1.f, static_cast<float>(Screen::Height()) / Screen::Width() / TARGET_ASPECT);
}

void BaseCamera::Start() {
    cam = node().GetOrAdd<Camera>();
    // The tangent of the half angle is scaled, as the visible height grows with it: a factor of
    // 1.2 turns 60 degrees into about 69.4.
    cam->fieldOfView = glm::degrees(2 * std::atan(ExtraTallness() * std::tan(glm::radians(baseFOV) / 2)));
}

}  // namespace luminar
