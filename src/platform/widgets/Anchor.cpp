/*
 * On waking, moves its node to the chosen point of the canvas's bounds, keeping its world z.
 */
#include "platform/widgets/Anchor.h"

#include "platform/scene/Node.h"
#include "platform/widgets/Canvas.h"

namespace luminar {

void Anchor::OnWake() {
    node().SetWorldPosition(Vec3(Canvas::Bounds().At(PivotPoint(side)), node().WorldPosition().z));
}

}  // namespace luminar
