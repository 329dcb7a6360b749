#pragma once

#include <fluidsynth/types.h>

#include <memory>

#include "bake/sound/Recording.h"
#include "bake/sound/Score.h"

namespace luminar::bake {

/// Plays instrument lines with FluidSynth and the system's General MIDI sound font.
class Sampler {
public:
    Sampler();

    /// Records one line alone, with the time its last notes take to die away.
    Recording Play(const InstrumentLine& line, const Score& score);

private:
    void Prepare(const InstrumentLine& line, const Score& score);

    std::unique_ptr<fluid_settings_t, void (*)(fluid_settings_t*)> settings;
    std::unique_ptr<fluid_synth_t, void (*)(fluid_synth_t*)> synth;
    int font = 0;
};

}  // namespace luminar::bake
