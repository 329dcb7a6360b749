#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <utility>

#include "platform/scene/Component.h"
#include "ui/sound/SoundTypes.h"

namespace luminar {

class Sound;
class SoundPlayer;

/// Plays the game's sounds by type, at the volumes of the options: music on one channel, jingles and effects on
/// another. Effects are built in; music comes from the downloaded bundles. What has no recording is silent.
class SoundManager final : public Component {
public:
    enum class Category { NONE, BGM, JINGLE, SE };
    using BgmType = luminar::BgmType;
    using JingleType = luminar::JingleType;
    using SeType = luminar::SeType;
    using Clip = std::shared_ptr<const Sound>;

    static SoundManager& instance();

    /// Loops `type`. What is playing fades out first, then the new music fades in, each over `fadeTime`. With
    /// `equalCheck` the same music simply goes on.
    void PlayBgm(BgmType type, float fadeTime = 0, bool equalCheck = true);
    /// Run it on the object that the wait should end with.
    Routine PlayBgmDelay(BgmType type, float fadeTime, float delay, bool equalCheck = true);
    void StopBgm(float fadeTime = 0);
    void FadeBgm(float fadeTime, float volumeTo, Action onFinish = {});
    void MuteBgm(float fadeTime) { FadeBgm(fadeTime, 0); }

    void PlayJingle(JingleType type, float volume = 1, float delay = 0, bool oneShotFlg = true);
    /// The same effect asked for again within 100 ms is dropped.
    void PlaySe(SeType type, float volume = 1, float delay = 0, bool oneShotFlg = true);

    static float GetVolumeScaleBGM();
    static float GetVolumeScaleSE();
    /// To be called when the option has changed.
    void SetVolumeBGM();
    void SetVolumeSE();

    bool isBgmPlaying() const;
    bool isSePlaying() const;
    BgmType prevBgmType() const { return lastBgmType; }

    /// Switch sound off and on; `type` is the music to take up again.
    void SetPlayFlgAll(bool flag, BgmType type);
    void SetPlayFlgBgm(bool flag, BgmType type);
    void SetPlayFlgSe(bool flag);

    /// Null when there is no such recording.
    Clip GetAudioClip(Category category, int type);
    /// Loads the music that a scene may ask for.
    void LoadAudioClipBGM(std::string_view sceneName);
    /// Lets go of the music that a scene will not ask for.
    void RefreshLoadBgm(std::string_view nextSceneName);
    /// NONE stands for every category, and 0 for every type.
    void ClearLoadResource(Category category, int type);

private:
    void OnWake() override;
    SoundPlayer& CreateAudioSource(std::string_view name);
    void SwitchBgm(const Clip& clip, float fadeTime);
    void SilenceBgm();
    void PlayJinglSe(const Clip& clip, float volume, float delay, bool oneShotFlg);

    Ref<SoundPlayer> sourceBgm;
    Ref<SoundPlayer> sourceSe;
    /// The music is fading out to stop.
    bool bgmFade = false;
    bool playBgmFlg = true;
    bool playSeFlg = true;
    bool playAllFlg = true;
    BgmType lastBgmType = BgmType::NONE;
    std::map<std::pair<Category, int>, Clip> dicAudioClip;
    std::map<SeType, double> dicSeTime;
};

/// Short for `SoundManager::instance().PlaySe(type)`.
inline void PlaySe(SeType type) {
    SoundManager::instance().PlaySe(type);
}

}  // namespace luminar
