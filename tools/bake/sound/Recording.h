#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace luminar::bake {

/// Stereo sound in memory, with the few operations that mixing and mastering need.
class Recording {
public:
    static constexpr int RATE = 44100;
    static constexpr int CHANNELS = 2;

    static std::size_t FramesIn(double seconds);

    explicit Recording(std::size_t frames = 0) : samples(frames * CHANNELS) {}

    std::size_t frames() const { return samples.size() / CHANNELS; }

    float Peak() const;

    /// The RMS of the loudest fifth of a second, which is about the span over which the ear judges a short sound.
    double Loudness() const;
    /// The RMS of the whole, by which music is judged: over minutes, its quiet bars count as much as its loud ones.
    double Rms() const;

    /// Adds a layer, first brought to `decibels` of loudness, and grows to hold it.
    void Mix(const Recording& layer, double decibels);

    /// Brings `loudness`, as measured, to `decibels`, or as near as it can get without coming close to clipping.
    void Master(double decibels, double loudness);

    /// Cuts at `loopFrames` and lays what still rang there over the beginning, so that the loop has no seam.
    void FoldIntoLoop(std::size_t loopFrames);

    /// Drops the inaudible end and fades out what is left of it.
    void TrimTail();

    /// The bytes of an Ogg Vorbis file.
    std::string EncodeVorbis() const;

    std::vector<float> samples;  ///< Left and right in turn.
};

}  // namespace luminar::bake
