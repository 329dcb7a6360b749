/*
 * Renders a burst sample by sample: an oscillator makes the wave, parallel band-pass filters
 * colour it, and an envelope shapes the result. Pitch and filter centres are read from their
 * curves anew for each frame, so both can glide. The burst's gain is not applied here.
 */
#include "bake/sound/Synthesis.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace luminar::bake {
namespace {

constexpr double TURN = 2 * std::numbers::pi;

/// The value of a curve at `progress` from 0 to 1.
double ValueAt(const std::vector<double>& curve, double progress) {
    // For the curve {440, 880, 660}, progress 0.25 gives position 0.5 and so 660. The curve needs
    // at least one point; a single point is a constant.
    const double position = progress * static_cast<double>(curve.size() - 1);
    const auto index = static_cast<std::size_t>(position);
    return std::lerp(curve[index], curve[std::min(index + 1, curve.size() - 1)], position - std::floor(position));
}

class Oscillator {
public:
    double Next(Burst::Wave wave, double hertz) {
        const double step = hertz / Recording::RATE;
        // The phase is counted in turns and accumulated, so a changing pitch bends the wave
        // without a jump.
        phase = std::fmod(phase + step, 1);
        switch (wave) {
        case Burst::Wave::TONE: return std::sin(TURN * phase);
        case Burst::Wave::BUZZ: return Sawtooth(step);
        case Burst::Wave::NOISE: return 2.0 * static_cast<double>(random()) / std::minstd_rand::max() - 1;
        }
        return 0;
    }

private:
    /// Rounded at its jump, which would otherwise alias into a harsh whine.
    double Sawtooth(double step) const {
        // nearJump rises from 0 one step away from the jump to 1 at it, which pulls both sides
        // towards 0. With step 0.01, phase 0.995 gives 0.99 - 0.25 = 0.74, and phase 0.005 gives
        // -0.74.
        const double nearJump = std::max(0.0, 1 - std::min(phase, 1 - phase) / step);
        return 2 * phase - 1 + std::copysign(nearJump * nearJump, 0.5 - phase);
    }

    double phase = 0;
    std::minstd_rand random;
};

/// A state-variable band-pass filter, which stays stable while its centre moves.
class Resonance {
public:
    double Filter(double input, double hertz, double sharpness) {
        // The tangent makes the peak fall on `hertz` itself, which must stay below half the sample
        // rate.
        const double g = std::tan(TURN / 2 * hertz / Recording::RATE);
        const double band = (bandState + g * (input - lowState)) / (1 + g * (g + 1 / sharpness));
        bandState = 2 * band - bandState;
        lowState += 2 * g * band;
        return band;
    }

private:
    double bandState = 0;
    double lowState = 0;
};

}  // namespace

Recording Synthesise(const Burst& burst) {
    const std::size_t length = Recording::FramesIn(burst.seconds);
    // Starts may come in any order, so the latest one sets the length.
    Recording recording(Recording::FramesIn(std::ranges::max(burst.starts)) + length);
    Oscillator oscillator;
    for (const double start : burst.starts) {
        // Fresh filters begin each start at rest, while the oscillator runs on through all of
        // them.
        std::vector<Resonance> resonances(burst.bands.size());
        float* out = &recording.samples[Recording::FramesIn(start) * Recording::CHANNELS];
        for (std::size_t frame = 0; frame < length; ++frame) {
            const double progress = static_cast<double>(frame) / static_cast<double>(length);
            const double wave = oscillator.Next(burst.wave, ValueAt(burst.pitch, progress));
            double value = resonances.empty() ? wave : 0;
            for (std::size_t i = 0; i < resonances.size(); ++i) {
                value += resonances[i].Filter(wave, ValueAt(burst.bands[i], progress), burst.sharpness);
            }
            // The first factor rises over `attack` seconds, the second falls to 0 at the end. With
            // the default envelope, halfway gives 1 * 0.5^3 = 0.125.
            value *= std::min(1.0, progress * burst.seconds / burst.attack) * std::pow(1 - progress, burst.fall);
            // Adds to what is there, so starts closer together than the burst's length overlap.
            for (int channel = 0; channel < Recording::CHANNELS; ++channel) *out++ += static_cast<float>(value);
        }
    }
    return recording;
}

}  // namespace luminar::bake
