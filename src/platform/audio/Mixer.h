#pragma once

#include <array>
#include <map>
#include <memory>

#include "platform/audio/Sound.h"

struct Mix_Chunk;
struct _Mix_Music;

namespace luminar {

/// The sound device. Without one, or in a run that is not interactive, it takes every order and makes no sound.
class Mixer final {
public:
    static Mixer& instance();

    Mixer();
    Mixer(const Mixer&) = delete;
    ~Mixer();

    /// Returns the number of the new voice. A looping sound takes the place of the music.
    int Play(const std::shared_ptr<const Sound>& sound, bool loops, float volume);
    /// Both ignore a voice that has ended.
    void SetVolume(int voice, float volume);
    void Stop(int voice);

    void SetPaused(bool paused);

    float masterVolume = 1;

private:
    static constexpr int CHANNELS = 24;

    int Level(float volume) const;

    bool open = false;
    int voicesMade = 0;
    std::array<int, CHANNELS> channelVoices{};
    int musicVoice = 0;
    /// The music is decoded from these bytes as it plays.
    std::shared_ptr<const Sound> musicSource;
    std::shared_ptr<_Mix_Music> music;
    std::map<std::string, std::shared_ptr<Mix_Chunk>> decoded;
};

}  // namespace luminar
