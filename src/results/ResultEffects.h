#pragma once

#include "platform/scene/Template.h"

namespace luminar {

/// A star being won, and the winner's flag unfurling to the right of its pole. Each is made of sprites that are drawn
/// over the rest of their panel, and has an `Animator` that plays once.
extern const Template STAR_GET_EFFECT;
extern const Template FLAG_EFFECT;

}  // namespace luminar
