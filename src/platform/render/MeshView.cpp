/*
 * Puts each view on the `MeshView` roster as it wakes.
 */
#include "platform/render/MeshView.h"

#include "platform/scene/Roster.h"

namespace luminar {

void MeshView::OnWake() {
    Roster<MeshView>::Enrol(*this);
}

}  // namespace luminar
