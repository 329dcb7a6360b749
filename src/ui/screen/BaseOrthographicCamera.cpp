/*
 * Scales the size in direct proportion to the tallness, with no tangent, because an orthographic
 * view's height is linear in its size.
 */
#include "ui/screen/BaseOrthographicCamera.h"

#include "platform/render/Camera.h"
#include "platform/scene/Node.h"
#include "ui/screen/BaseCamera.h"

namespace luminar {

void BaseOrthographicCamera::Start() {
    cam = node().GetOrAdd<Camera>();
    cam->orthographic = true;
    cam->orthographicSize = ExtraTallness() * baseSize;
}

}  // namespace luminar
