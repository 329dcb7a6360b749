/*
 * Plays sounds through SDL_mixer and gives each playback a voice number, by which `SetVolume` and
 * `Stop` find it again. A looping sound becomes the one music stream; any other is decoded once,
 * cached by name and put on a free channel. An output that is reused takes the new number, so an
 * old number then matches nothing.
 */
#include "platform/audio/Mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "base/Log.h"
#include "base/Numbers.h"
#include "platform/Application.h"
#include "platform/Singleton.h"

namespace luminar {
namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int BUFFER_SAMPLES = 1024;

SDL_RWops* Stream(const Sound& sound) {
    return SDL_RWFromConstMem(sound.ogg().data(), Count(sound.ogg()));
}

}  // namespace

Mixer& Mixer::instance() {
    return Lazy<Mixer>();
}

Mixer::Mixer() {
    if (!Application::options().interactive) return;
    open = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(SAMPLE_RATE, AUDIO_S16SYS, 2, BUFFER_SAMPLES) == 0;
    if (open) {
        Mix_AllocateChannels(CHANNELS);
    } else {
        Log::Info("playing without sound: {}", SDL_GetError());
    }
}

Mixer::~Mixer() {
    if (!open) return;
    // Music and chunks are freed while the mixer is still open; left to the members' own
    // destructors, they would go after it had closed.
    music.reset();
    decoded.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int Mixer::Play(const std::shared_ptr<const Sound>& sound, bool loops, float volume) {
    // Numbers start at 1, so the 0 in an unused slot matches no voice.
    const int voice = ++voicesMade;
    if (!open) return voice;

    if (loops) {
        // This frees the old music while `musicSource` still holds the bytes it reads, so the
        // source is replaced only afterwards.
        music.reset(Mix_LoadMUSType_RW(Stream(*sound), MUS_OGG, 1), Mix_FreeMusic);
        musicSource = sound;
        musicVoice = voice;
        SetVolume(voice, volume);
        if (music) Mix_PlayMusic(music.get(), -1);
        return voice;
    }

    auto& chunk = decoded[sound->name()];
    if (!chunk) chunk.reset(Mix_LoadWAV_RW(Stream(*sound), 1), Mix_FreeChunk);
    if (const int channel = Mix_GroupAvailable(-1); chunk && channel >= 0) {
        // `SetVolume` finds the channel by its voice, so the slot is filled first. Otherwise the
        // sound would start at the level of the channel's previous one.
        channelVoices[channel] = voice;
        SetVolume(voice, volume);
        Mix_PlayChannel(channel, chunk.get(), 0);
    }
    return voice;
}

void Mixer::SetVolume(int voice, float volume) {
    if (voice == musicVoice) Mix_VolumeMusic(Level(volume));
    for (int channel = 0; channel < CHANNELS; ++channel) {
        if (channelVoices[channel] == voice) Mix_Volume(channel, Level(volume));
    }
}

void Mixer::Stop(int voice) {
    if (voice == musicVoice) Mix_HaltMusic();
    for (int channel = 0; channel < CHANNELS; ++channel) {
        if (channelVoices[channel] == voice) Mix_HaltChannel(channel);
    }
}

void Mixer::SetPaused(bool paused) {
    if (!open) return;
    paused ? Mix_Pause(-1) : Mix_Resume(-1);
    paused ? Mix_PauseMusic() : Mix_ResumeMusic();
}

int Mixer::Level(float volume) const {
    // With both factors at 0.5 the product is 0.25, and a quarter of SDL_mixer's 128 is 32.
    return RoundToInt(std::clamp(volume * masterVolume, 0.f, 1.f) * MIX_MAX_VOLUME);
}

}  // namespace luminar
