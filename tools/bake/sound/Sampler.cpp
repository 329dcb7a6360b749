/*
 * Plays one instrument line at a time through FluidSynth and returns it as a recording. The
 * constructor sets up the synthesizer and loads the sound font once. For each line, Play has
 * Prepare reset the channel and choose the instrument, lets KeyEvents turn notes into timed key
 * events, and renders block by block, sending due events and the pitch bend before each block. All
 * lines use the same channel, so they must be played one after another.
 */
#include "bake/sound/Sampler.h"

#include <fluidsynth.h>
#include <fmt/format.h>

#include <algorithm>
#include <mutex>
#include <random>
#include <stdexcept>

namespace luminar::bake {
namespace {

constexpr const char* SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2";
// Rendered beyond the last beat, so that released notes and reverb can die away.
constexpr double RING_SECONDS = 2.5;
constexpr double HELD_SHARE = 0.94;  // a key comes up just before the next goes down

// How unevenly the band plays in music; effects are played exactly.
constexpr double LOOSE_SECONDS = 0.014;
// Half the range: a note of velocity 100 is played at 89 to 100, never louder than written.
constexpr int LOOSE_VELOCITY = 6;

constexpr int CHANNEL = 0;
constexpr int PAN_CONTROL = 10;
constexpr int REVERB_CONTROL = 91;
constexpr int CONTROL_MAX = 127;
constexpr int BEND_CENTRE = 8192;
constexpr int BEND_SEMITONES = 24;
// Also the time grid for keys and bends, about 1.5 milliseconds.
constexpr std::size_t BLOCK_FRAMES = 64;

/// A key going down or, with velocity 0, coming up.
struct KeyEvent {
    std::size_t frame;
    int key;
    int velocity;
};

std::vector<KeyEvent> KeyEvents(const InstrumentLine& line, const Score& score) {
    // Seeded by the number of notes, so the same line is played the same way at every bake. Each
    // note draws twice, for velocity and then for start; changing that order changes the
    // performance.
    std::minstd_rand random(line.notes.size());
    const auto looseness = [&] { return score.Loops() ? static_cast<double>(random() % 1000) / 1000 : 0.0; };
    std::vector<KeyEvent> events;
    for (const Note& note : line.notes) {
        const double start = score.SecondsAt(note.beat);
        // Measured from the written start: a note of 0.5 seconds comes up after 0.47, even if its
        // key went down a little late.
        const double held = (score.SecondsAt(note.beat + note.beats) - start) * HELD_SHARE;
        const int velocity = note.velocity - static_cast<int>(looseness() * 2 * LOOSE_VELOCITY);
        // At least 1, since velocity 0 would release the key instead of striking it.
        events.push_back({Recording::FramesIn(start + looseness() * LOOSE_SECONDS), note.key, std::max(1, velocity)});
        events.push_back({Recording::FramesIn(start + held), note.key, 0});
    }
    // Play walks the events once from front to back and relies on this order.
    std::ranges::sort(events, {}, &KeyEvent::frame);
    return events;
}

}  // namespace

Sampler::Sampler() : settings(nullptr, delete_fluid_settings), synth(nullptr, delete_fluid_synth) {
    // FluidSynth sets up its shared tables without a lock.
    static std::mutex startUp;
    std::unique_lock lock(startUp);
    settings.reset(new_fluid_settings());
    fluid_settings_setnum(settings.get(), "synth.sample-rate", Recording::RATE);
    fluid_settings_setint(settings.get(), "synth.dynamic-sample-loading", 1);
    fluid_settings_setint(settings.get(), "synth.lock-memory", 0);
    fluid_settings_setint(settings.get(), "synth.chorus.active", 0);
    fluid_settings_setnum(settings.get(), "synth.reverb.room-size", 0.55);
    fluid_settings_setnum(settings.get(), "synth.reverb.damp", 0.4);
    fluid_settings_setnum(settings.get(), "synth.reverb.width", 1);
    // The synthesizer is created from the settings, so they must all be in place by now.
    synth.reset(new_fluid_synth(settings.get()));
    // Released before the slow part, so that several threads can load the font at once.
    lock.unlock();

    font = fluid_synth_sfload(synth.get(), SOUND_FONT, 0);
    if (font == FLUID_FAILED) throw std::runtime_error(fmt::format("cannot load {}", SOUND_FONT));
}

void Sampler::Prepare(const InstrumentLine& line, const Score& score) {
    // Notes and reverb of the sampler's previous line must not run into this one.
    fluid_synth_all_sounds_off(synth.get(), CHANNEL);
    if (fluid_synth_program_select(synth.get(), CHANNEL, font, line.bank, line.program) == FLUID_FAILED) {
        throw std::runtime_error(fmt::format("{}: there is no instrument {}", score.name, line.program));
    }
    // Maps -1 to 0, the middle to 64 and 1 to 127.
    fluid_synth_cc(synth.get(), CHANNEL, PAN_CONTROL, static_cast<int>(std::lround((line.pan + 1) / 2 * CONTROL_MAX)));
    fluid_synth_cc(synth.get(), CHANNEL, REVERB_CONTROL, static_cast<int>(score.reverb * CONTROL_MAX));
    fluid_synth_pitch_wheel_sens(synth.get(), CHANNEL, BEND_SEMITONES);
}

Recording Sampler::Play(const InstrumentLine& line, const Score& score) {
    Prepare(line, score);
    const std::vector<KeyEvent> events = KeyEvents(line, score);
    const double seconds = score.SecondsAt(line.beats);
    // Rounded down to whole blocks, so that the last write ends inside the buffer: a line of 1
    // second gets 154304 frames, not 154350.
    Recording recording(Recording::FramesIn(seconds + RING_SECONDS) / BLOCK_FRAMES * BLOCK_FRAMES);

    auto next = events.begin();
    for (std::size_t frame = 0; frame < recording.frames(); frame += BLOCK_FRAMES) {
        // An event waits for the next block start, so one at frame 100 sounds at 128.
        for (; next != events.end() && next->frame <= frame; ++next) {
            fluid_synth_noteon(synth.get(), CHANNEL, next->key, next->velocity);
        }
        // Reaches 1 at the line's last beat and stays there while the sound rings out.
        const double progress = std::min(1.0, static_cast<double>(frame) / Recording::RATE / seconds);
        // The square makes the glide start slowly. With a glide of 12, halfway through it has
        // moved 12 * 0.25 = 3 semitones, which is a bend of 0.125 and a wheel position of 9216.
        const double bend = line.glide * progress * progress / BEND_SEMITONES;
        fluid_synth_pitch_bend(synth.get(), CHANNEL, static_cast<int>(BEND_CENTRE * (1 + bend)));
        float* out = &recording.samples[frame * Recording::CHANNELS];
        // Both channels are written into one buffer, from offsets 0 and 1 in steps of 2, which
        // gives the interleaved order directly.
        fluid_synth_write_float(synth.get(), BLOCK_FRAMES, out, 0, Recording::CHANNELS, out, 1, Recording::CHANNELS);
    }
    return recording;
}

}  // namespace luminar::bake
