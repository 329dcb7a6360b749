#pragma once

#include <memory>
#include <vector>

#include "platform/audio/Sound.h"
#include "platform/scene/Component.h"

namespace luminar {

/// A channel that plays sounds. It behaves the same, silently, where there is nothing to hear them with.
class SoundPlayer final : public Component {
public:
    /// Scales everything that is heard, from 0 to 1.
    static void SetMasterVolume(float volume);
    static float masterVolume();

    /// Plays `sound` from its beginning, in place of what an earlier `Play` started.
    void Play();
    /// Plays another sound over whatever is playing, at `volume` times `volumeScale`.
    void PlayOnce(const std::shared_ptr<const Sound>& other, float volumeScale = 1);
    /// Ends all that this player plays.
    void Stop();
    bool IsPlaying() const;

    std::shared_ptr<const Sound> sound;
    /// From 0 to 1; a change is heard within the frame.
    float volume = 1;
    /// A looping sound is streamed as music, of which one is heard at a time.
    bool loops = false;

private:
    struct Voice {
        int id;
        float volumeScale;
        double end;
        bool isMain;
    };

    void LateStep() override;
    void OnDeactivate() override { Stop(); }
    void OnPause(bool paused) override;
    void Begin(const std::shared_ptr<const Sound>& begun, float volumeScale, bool isMain);

    std::vector<Voice> voices;
};

}  // namespace luminar
