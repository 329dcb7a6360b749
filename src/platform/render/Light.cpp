/*
 * Enrols a light as it wakes in the roster that `Lighting::OfLayer` walks.
 */
#include "platform/render/Light.h"

#include "platform/scene/Roster.h"

namespace luminar {

void Light::OnWake() {
    Roster<Light>::Enrol(*this);
}

}  // namespace luminar
