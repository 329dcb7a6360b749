#pragma once

#include "bake/sound/Recording.h"
#include "bake/sound/Score.h"

namespace luminar::bake {

/// Makes a burst's wave, sends it through its resonances and shapes it with its envelope.
Recording Synthesise(const Burst& burst);

}  // namespace luminar::bake
