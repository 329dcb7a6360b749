/*
 * Starts voices on the shared `Mixer` and keeps its own list of when each one ends. The end is
 * worked out from the game clock and the sound's length, never asked of the mixer, so `IsPlaying`
 * gives the same answers without a device. `LateStep` drops ended voices and passes the current
 * volume on to the rest.
 */
#include "platform/audio/SoundPlayer.h"

#include <algorithm>
#include <limits>

#include "platform/Clock.h"
#include "platform/Journal.h"
#include "platform/audio/Mixer.h"

namespace luminar {
namespace {

constexpr std::size_t JOURNAL_LENGTH = 2000;

void Record(const Sound& sound) {
    auto& played = Journal::instance().sounds;
    // At 2000 names the oldest 1000 go at once, so most calls only append.
    if (played.size() >= JOURNAL_LENGTH) played.erase(played.begin(), played.begin() + JOURNAL_LENGTH / 2);
    played.push_back(sound.name());
}

}  // namespace

void SoundPlayer::SetMasterVolume(float volume) {
    Mixer::instance().masterVolume = volume;
}

float SoundPlayer::masterVolume() {
    return Mixer::instance().masterVolume;
}

void SoundPlayer::Play() {
    for (Voice& voice : voices) {
        if (!voice.isMain) continue;
        Mixer::instance().Stop(voice.id);
        // The entry is only marked as over; `LateStep` erases it. Sounds from `PlayOnce` play on,
        // and the old main voice stops even when `sound` is null.
        voice.end = 0;
    }
    Begin(sound, 1, true);
}

void SoundPlayer::PlayOnce(const std::shared_ptr<const Sound>& other, float volumeScale) {
    Begin(other, volumeScale, false);
}

void SoundPlayer::Begin(const std::shared_ptr<const Sound>& begun, float volumeScale, bool isMain) {
    if (!begun) return;
    // A sound from `PlayOnce` ends by itself even while `loops` is set.
    const bool endless = isMain && loops;
    const double end = endless ? std::numeric_limits<double>::infinity() : Clock::GameTime() + begun->length();
    voices.push_back({Mixer::instance().Play(begun, endless, volume * volumeScale), volumeScale, end, isMain});
    Record(*begun);
}

void SoundPlayer::Stop() {
    for (const Voice& voice : std::exchange(voices, {})) Mixer::instance().Stop(voice.id);
}

bool SoundPlayer::IsPlaying() const {
    return std::ranges::any_of(voices, [](const Voice& voice) { return voice.end > Clock::GameTime(); });
}

void SoundPlayer::LateStep() {
    std::erase_if(voices, [](const Voice& voice) { return voice.end <= Clock::GameTime(); });
    // Sent every frame, which is also how a new master volume reaches voices that are already
    // playing.
    for (const Voice& voice : voices) Mixer::instance().SetVolume(voice.id, volume * voice.volumeScale);
}

void SoundPlayer::OnPause(bool paused) {
    Mixer::instance().SetPaused(paused);
}

}  // namespace luminar
