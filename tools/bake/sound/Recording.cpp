/*
 * Measures, mixes, masters and encodes interleaved stereo samples. Mixing brings each layer to a
 * measured loudness before adding it, and mastering applies one gain to the finished sum. The ends
 * are shaped either by folding into a loop or by trimming and fading. Encoding feeds the samples
 * in blocks to a wrapper around libvorbis and libogg, which collects the pages as bytes.
 */
#include "bake/sound/Recording.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace luminar::bake {
namespace {

constexpr double LOUDNESS_SECONDS = 0.2;
constexpr double CEILING_DECIBELS = -4;  // room for the codec's overshoot and for an effect on top of the music
// Relative to the recording's own peak: about 0.004 of it.
constexpr double INAUDIBLE_DECIBELS = -48;
constexpr double FADE_SECONDS = 0.02;
constexpr float VORBIS_QUALITY = 0.4F;
constexpr std::size_t ENCODER_BLOCK = 4096;

// 0 decibels give 1, -20 give 0.1 and -6 about a half.
double Amplitude(double decibels) {
    return std::pow(10, decibels / 20);
}

// Owns the linked state of one Ogg Vorbis stream. The block points to the analysis state and that
// to the info, so they are set up in this order, cleared in reverse, and never copied.
class VorbisEncoder {
public:
    VorbisEncoder() {
        vorbis_info_init(&info);
        if (vorbis_encode_init_vbr(&info, Recording::CHANNELS, Recording::RATE, VORBIS_QUALITY) != 0) {
            throw std::runtime_error("cannot start the Vorbis encoder");
        }
        vorbis_comment_init(&comment);
        vorbis_analysis_init(&state, &info);
        vorbis_block_init(&state, &block);
        ogg_stream_init(&stream, 1);

        ogg_packet headers[3];
        vorbis_analysis_headerout(&state, &comment, &headers[0], &headers[1], &headers[2]);
        for (ogg_packet& header : headers) ogg_stream_packetin(&stream, &header);
        // Flushing closes the page after the three headers even if it is not full, as Vorbis audio
        // has to start on a fresh page.
        TakePages(ogg_stream_flush);
    }

    VorbisEncoder(const VorbisEncoder&) = delete;
    VorbisEncoder& operator=(const VorbisEncoder&) = delete;

    ~VorbisEncoder() {
        ogg_stream_clear(&stream);
        vorbis_block_clear(&block);
        vorbis_dsp_clear(&state);
        vorbis_comment_clear(&comment);
        vorbis_info_clear(&info);
    }

    /// Writing no frames ends the stream.
    void Write(const float* samples, int frames) {
        float** channels = vorbis_analysis_buffer(&state, frames);
        // The encoder wants one array per channel: sample 5 goes to channel 1, frame 2. With no
        // frames the loop does not run, so the samples may then be null.
        for (int i = 0; i < frames * Recording::CHANNELS; ++i) {
            channels[i % Recording::CHANNELS][i / Recording::CHANNELS] = samples[i];
        }
        vorbis_analysis_wrote(&state, frames);
        // The encoder holds samples back until a block is full, so one call may yield no packet or
        // several.
        while (vorbis_analysis_blockout(&state, &block) == 1) {
            ogg_packet packet;
            vorbis_analysis(&block, &packet);
            ogg_stream_packetin(&stream, &packet);
        }
        TakePages(ogg_stream_pageout);
    }

    // Grows by whole pages and is a complete file only after the stream has been ended.
    std::string bytes;

private:
    void TakePages(int (*next)(ogg_stream_state*, ogg_page*)) {
        for (ogg_page page; next(&stream, &page) != 0;) {
            bytes.append(page.header, page.header + page.header_len);
            bytes.append(page.body, page.body + page.body_len);
        }
    }

    vorbis_info info{};
    vorbis_comment comment{};
    vorbis_dsp_state state{};
    vorbis_block block{};
    ogg_stream_state stream{};
};

}  // namespace

std::size_t Recording::FramesIn(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * RATE));
}

float Recording::Peak() const {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

// Slides a window of 8820 frames over the sound in one pass, adding the sample that enters and
// taking off the one that leaves. The sum is divided by the full window even when the sound is
// shorter, so 0.1 seconds at a constant 1 measure about 0.71, not 1.
double Recording::Loudness() const {
    const std::size_t window = FramesIn(LOUDNESS_SECONDS) * CHANNELS;
    double energy = 0;
    double most = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        energy += samples[i] * samples[i];
        if (i >= window) energy -= samples[i - window] * samples[i - window];
        most = std::max(most, energy);
    }
    return std::sqrt(most / static_cast<double>(window));
}

double Recording::Rms() const {
    double energy = 0;
    for (const float sample : samples) energy += sample * sample;
    // The lower bound of 1 makes an empty recording measure 0 instead of dividing by zero.
    return std::sqrt(energy / static_cast<double>(std::max<std::size_t>(samples.size(), 1)));
}

void Recording::Mix(const Recording& layer, double decibels) {
    const double loudness = layer.Loudness();
    // The loudness is a divisor below; near zero it would blow noise up to full level.
    if (loudness < Amplitude(-100)) throw std::runtime_error("a layer is silent");
    const auto gain = static_cast<float>(Amplitude(decibels) / loudness);
    samples.resize(std::max(samples.size(), layer.samples.size()));
    for (std::size_t i = 0; i < layer.samples.size(); ++i) samples[i] += layer.samples[i] * gain;
}

void Recording::Master(double decibels, double loudness) {
    // The smaller gain wins. With a loudness of 0.05, a peak of 0.5 and a target of -14 decibels,
    // the target asks for a gain of about 4, but the ceiling allows 0.63 / 0.5, about 1.26.
    const double gain = std::min(Amplitude(decibels) / loudness, Amplitude(CEILING_DECIBELS) / Peak());
    for (float& sample : samples) sample *= static_cast<float>(gain);
}

void Recording::FoldIntoLoop(std::size_t loopFrames) {
    const std::size_t size = loopFrames * CHANNELS;
    // With a loop of 100 frames, sample 205 is added to sample 5. The size is even, so left stays
    // on left. A tail longer than the loop wraps several times, and a recording shorter than the
    // loop is padded with silence.
    for (std::size_t i = size; i < samples.size(); ++i) samples[i % size] += samples[i];
    samples.resize(size);
}

void Recording::TrimTail() {
    const double floor = Peak() * Amplitude(INAUDIBLE_DECIBELS);
    std::size_t end = samples.size();
    while (end > 0 && std::abs(samples[end - 1]) <= floor) --end;
    const std::size_t fade = FramesIn(FADE_SECONDS) * CHANNELS;
    // The odd sample is rounded up to a whole frame, so that the channels stay in step. The 882
    // frames of fade come after the last audible sample: they hold the faint remainder, or silence
    // where the recording had ended.
    samples.resize(end + end % CHANNELS + fade);
    for (std::size_t i = 0; i < fade; ++i) {
        // Counts back from the end, so the very last sample is multiplied by 0.
        samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    }
}

std::string Recording::EncodeVorbis() const {
    VorbisEncoder encoder;
    for (std::size_t frame = 0; frame < frames(); frame += ENCODER_BLOCK) {
        // 10000 frames go out as 4096, 4096 and 1808. The loop never passes 0 frames, which would
        // end the stream early.
        encoder.Write(&samples[frame * CHANNELS], static_cast<int>(std::min(ENCODER_BLOCK, frames() - frame)));
    }
    encoder.Write(nullptr, 0);
    return std::move(encoder.bytes);
}

}  // namespace luminar::bake
