/*
 * Sets the field of view once, at the start: a height-to-width ratio of 2.2 gives 64.
 */
#include "ui/effects/CameraFeather_vol2.h"

#include "platform/Application.h"
#include "platform/render/Camera.h"
#include "platform/scene/Node.h"

namespace luminar {

void CameraFeather_vol2::Start() {
    const float ratio = static_cast<float>(Screen::Height()) / Screen::Width();
    if (ratio > 2) node().Get<Camera>()->fieldOfView = (ratio - 2) * 20 + 60;
}

}  // namespace luminar
