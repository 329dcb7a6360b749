/*
 * Enrols a flare in the roster of flares as it wakes.
 */
#include "platform/render/Flare.h"

#include "platform/scene/Roster.h"

namespace luminar {

void Flare::OnWake() {
    Roster<Flare>::Enrol(*this);
}

}  // namespace luminar
