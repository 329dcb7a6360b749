/*
 * Plays music on one looping source, and jingles and effects on a second. A type's number leads to
 * a recording's name and from there to a clip, which is cached by category and number. Music
 * changes run as tweens on the music source's volume: a fade out ends in SwitchBgm or SilenceBgm,
 * and clearing the tween calls that step off. bgmFade is up only while a fade towards silence
 * runs. Sounds start only if the master switch and the switch of their own kind are both on.
 */
#include "ui/sound/SoundManager.h"

#include <array>
#include <string>

#include "base/Log.h"
#include "base/Numbers.h"
#include "core/GlobalData.h"
#include "core/save/AssetBundleSaveData.h"
#include "platform/Clock.h"
#include "platform/Singleton.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/storage/Resources.h"
#include "title/data/OptionData.h"
#include "ui/tween/MyTween.h"

namespace luminar {

namespace {

using Category = SoundManager::Category;

constexpr double SE_CONTINE_DELAY_MS = 100;
constexpr float SWITCH_OFF_FADE_TIME = 0.15f;

// The recordings by the number of their type; an empty name stands for none.
constexpr std::array BGM_NAMES{"", "BGM_Slow_jazz.wav", "BGM_coffee.wav", "BGM_result.wav", "BGM_title.wav"};
constexpr std::array JINGLE_NAMES{"", "fan_win_clap_25", "fan_lose_ahh_25_2"};
constexpr std::array SE_NAMES{
    "",                        // NONE
    "se_othello_decide1_2",    // SELECT_1
    "se_othello_decide2_6",    // SELECT_2
    "se_select",               // SELECT_TAB
    "se_cancel",               // CANCEL
    "se_scroll01",             // SCROLL
    "se_count",                // COUNT
    "se_star",                 // STAR
    "se_pazzle_piece2",        // GET_PUZZLE
    "se_pazzle_fit",           // FIT_PUZZLE
    "se_pazzle_finish1",       // COMPLETE_PUZZLE_1
    "se_pazzle_finish2",       // COMPLETE_PUZZLE_2
    "se_plate2_25",            // VIEW_WINNER
    "se_pazzle_piece_small2",  // GET_DAILY_CHALLENGE_VALUE
    "se_clear_two_40",         // CLEAR_DAILY_CHALLENGE
    "se_open_window",          // CLEAR_MISSON
    "se_put",                  // PUT_STONE
    "se_reverse2",             // ROT_STONE
    "se_start_bell2",          // START_BELL
    "se_door2",                // OPEN_DOOR
    "se_door3",                // OPEN_DOOR_1
    "se_door4",                // OPEN_DOOR_2
    "se_ambience",             // OPEN_DOOR_3
    "se_camera02",             // CAMERA
    "icon_audience_5",         // HI
    "icon_audience_4",         // GET
    "icon_audience_0",         // GOOD
    "icon_audience_2",         // SURPRISE
    "icon_audience_1",         // CHICKEN
    "vo_01_01",                // UEN
    "vo_02_01",                // SHOBON
    "vo_03_01",                // GEGE
    "vo_04_01",                // EHHEN
    "vo_05_01",                // PUNPUN
    "vo_06_01",                // NIYARI
    "vo_07_01",                // CHU
    "vo_08_01",                // DOKIDOKI
    "vo_09_01",                // GANBARE
    "vo_10_01",                // AHAHA
    "vo_11_01",                // YABAI
    "vo_12_01",                // MISSTTA
    "vo_13_01",                // BYEBYE
    "vo_14_01",                // ARIGATOUGOZAIMASHITA
    "vo_15_01",                // ARIGATOU
    "vo_16_01",                // YOROSIKU
    "vo_17_01",                // ITADAKI
    "vo_24_02",                // GOMENNE
    "vo_19_01",                // AWAWA
    "",                        // KOIKOI
    "",                        // AGARI
    "vo_cat",                  // CAT
    "vo_dog",                  // DOG
    "vo_cow",                  // COW
    "vo_bird",                 // BIRD
};
// Catches a missing or surplus name, but not two that have changed places. A type added after BIRD
// has to take its place here.
static_assert(Count(SE_NAMES) == ToInt(SeType::BIRD) + 1);

// The music that is loaded ahead and dropped between scenes.
constexpr std::array BGM_TYPES{BgmType::GAME_OFFLINE, BgmType::GAME_ONLINE, BgmType::RESULT, BgmType::ALL};

// A number outside the table, like Category::NONE, gives the empty name that GetAudioClip takes
// for no recording.
std::string ResName(Category category, int type) {
    const auto pick = [type](const auto& names) { return HasIndex(names, type) ? names[type] : ""; };
    switch (category) {
    case Category::BGM: return pick(BGM_NAMES);
    case Category::JINGLE: return pick(JINGLE_NAMES);
    case Category::SE: return pick(SE_NAMES);
    case Category::NONE: break;
    }
    return "";
}

// Music comes from the asset bundles under its full file name, the rest from the resources by a
// path without extension: PUT_STONE becomes Sounds/SE/se_put.
SoundManager::Clip LoadClip(Category category, const std::string& resName) {
    if (category == Category::BGM) return AssetBundleSaveData::instance().GetResource<Sound>(resName);
    return Resources::LoadSound((category == Category::JINGLE ? "Sounds/Jingle/" : "Sounds/SE/") + resName);
}

// ALL is wanted in every scene, the other music in the game scene alone.
bool CheckLoadScene(BgmType type, std::string_view sceneName) {
    return type == BgmType::ALL || sceneName == Constants::SCENE_NAME_GAME;
}

// The cast comes before the division, which would otherwise drop the fraction: with a list of 5
// entries an option of 3 gives 0.6.
float VolumeScale(ParamKey<int> option) {
    return static_cast<float>(OptionData::instance().GetOptionParam(option)) /
           Count(OptionData::SOUND_VOLUME_SELECT_LIST);
}

}  // namespace

SoundManager& SoundManager::instance() {
    return LazyComponent<SoundManager>("SoundManager");
}

// Two sources, so that stopping or replacing an effect leaves the music alone.
void SoundManager::OnWake() {
    sourceBgm = CreateAudioSource("bgm");
    sourceBgm->loops = true;
    sourceSe = CreateAudioSource("se");
}

SoundPlayer& SoundManager::CreateAudioSource(std::string_view name) {
    return node().CreateChildWith<SoundPlayer>("AudioSource" + std::string(name));
}

// While a switch is off the request is dropped and lastBgmType keeps its value. A type without a
// clip stops the music instead. With equalCheck, music that is already on plays on; without it,
// the same music starts over.
void SoundManager::PlayBgm(BgmType type, float fadeTime, bool equalCheck) {
    if (!playBgmFlg || !playAllFlg) return;
    lastBgmType = type;
    const Clip clip = GetAudioClip(Category::BGM, ToInt(type));
    if (!clip) {
        Log::Debug("PlayBgm clip null type:{}", ToInt(type));
        return StopBgm(fadeTime);
    }

    const bool same = sourceBgm->sound == clip;
    if (same && bgmFade) return;
    // Clearing the tween calls off a change to other music that is under way: the latest request wins.
    const bool settled = isBgmPlaying() && !bgmFade;
    // The source keeps its old sound until SwitchBgm, so asking for the old music during a change
    // lands here: with A fading out for B, a request for A drops B and brings A's volume back up
    // from where it was.
    if (settled && same && equalCheck) {
        MyTween::Clear(sourceBgm);
        if (sourceBgm->volume < GetVolumeScaleBGM()) FadeBgm(fadeTime, GetVolumeScaleBGM());
    } else if (settled && fadeTime != 0) {
        // Fades out and then in, so the change takes twice fadeTime.
        MyTween::Clear(sourceBgm);
        FadeBgm(fadeTime, 0, Bind(this, &SoundManager::SwitchBgm, clip, fadeTime));
    } else {
        // Nothing is left to fade out: the source is silent or already on its way to silence, or
        // the caller wants no fade.
        SwitchBgm(clip, fadeTime);
    }
}

// The switches are looked at by PlayBgm, so what counts is their state after the delay.
Routine SoundManager::PlayBgmDelay(BgmType type, float fadeTime, float delay, bool equalCheck) {
    if (delay > 0) co_await Seconds(delay);
    PlayBgm(type, fadeTime, equalCheck);
}

void SoundManager::SwitchBgm(const Clip& clip, float fadeTime) {
    // Clears the tween and bgmFade left from the previous music before the source is set up again.
    SilenceBgm();
    sourceBgm->sound = clip;
    // Has to be set before FadeBgm, which takes the current volume as its starting point.
    sourceBgm->volume = fadeTime != 0 ? 0 : GetVolumeScaleBGM();
    if (fadeTime != 0) FadeBgm(fadeTime, GetVolumeScaleBGM());
    sourceBgm->Play();
}

void SoundManager::StopBgm(float fadeTime) {
    if (fadeTime == 0) return SilenceBgm();
    // Raised only when the music is to end, not when it fades out for other music; SilenceBgm
    // lowers it again.
    bgmFade = true;
    MyTween::Clear(sourceBgm);
    FadeBgm(fadeTime, 0, Bind(this, &SoundManager::SilenceBgm));
}

void SoundManager::SilenceBgm() {
    MyTween::Clear(sourceBgm);
    bgmFade = false;
    sourceBgm->Stop();
    // With no sound on the source, the next request counts as different music and starts from the
    // beginning.
    sourceBgm->sound = nullptr;
}

// Starts from the current volume, so a fade that replaces another goes on without a jump. Each
// caller clears the old tween first, or two would pull at the same volume.
void SoundManager::FadeBgm(float fadeTime, float volumeTo, Action onFinish) {
    MyTween::Add(sourceBgm, fadeTime).Tween(sourceBgm->volume, volumeTo).Then(std::move(onFinish));
}

void SoundManager::PlayJingle(JingleType type, float volume, float delay, bool oneShotFlg) {
    if (!playSeFlg || !playAllFlg) return;
    const Clip clip = GetAudioClip(Category::JINGLE, ToInt(type));
    if (!clip) Log::Debug("PlayJingle clip null type:{}", ToInt(type));
    PlayJinglSe(clip, GetVolumeScaleSE() * volume, delay, oneShotFlg);
}

void SoundManager::PlaySe(SeType type, float volume, float delay, bool oneShotFlg) {
    if (type == SeType::NONE || !playSeFlg || !playAllFlg) return;
    const double now = Clock::RealTime();
    const auto last = dicSeTime.find(type);
    // Keeps one effect from piling up on itself. After a play at 5.00 s, a call at 5.06 is dropped
    // and does not renew the time, so one at 5.11 is heard. The time is noted per type at the
    // request, whatever the delay.
    if (last != dicSeTime.end() && RoundToInt((now - last->second) * 1000) < SE_CONTINE_DELAY_MS) return;
    dicSeTime[type] = now;
    const Clip clip = GetAudioClip(Category::SE, ToInt(type));
    if (!clip) Log::Debug("PlayerSe clip null type:{}", ToInt(type));
    PlayJinglSe(clip, GetVolumeScaleSE() * volume, delay, oneShotFlg);
}

// A delayed sound comes back through here with a delay of 0, at the volume worked out when it was
// asked for. Without oneShotFlg it takes over the source and cuts off the sound that was set on
// it.
void SoundManager::PlayJinglSe(const Clip& clip, float volume, float delay, bool oneShotFlg) {
    if (!clip) return;
    if (delay != 0) {
        RunAfter(delay, Bind(this, &SoundManager::PlayJinglSe, clip, volume, 0.f, oneShotFlg));
    } else if (oneShotFlg) {
        sourceSe->PlayOnce(clip, volume);
    } else {
        sourceSe->Stop();
        sourceSe->sound = clip;
        sourceSe->volume = volume;
        sourceSe->Play();
    }
}

float SoundManager::GetVolumeScaleBGM() {
    return VolumeScale(OptionData::OptionType::BGM_VOLUME);
}

float SoundManager::GetVolumeScaleSE() {
    return VolumeScale(OptionData::OptionType::SE_VOLUME);
}

void SoundManager::SetVolumeBGM() {
    sourceBgm->volume = GetVolumeScaleBGM();
}

void SoundManager::SetVolumeSE() {
    sourceSe->volume = GetVolumeScaleSE();
}

bool SoundManager::isBgmPlaying() const {
    return sourceBgm->IsPlaying();
}

bool SoundManager::isSePlaying() const {
    return sourceSe->IsPlaying();
}

// Sets the master switch and runs the other two again with their own values, so music or effects
// that were off by themselves stay off when the master comes back on.
void SoundManager::SetPlayFlgAll(bool flag, BgmType type) {
    playAllFlg = flag;
    SetPlayFlgBgm(playBgmFlg, type);
    SetPlayFlgSe(playSeFlg);
}

void SoundManager::SetPlayFlgBgm(bool flag, BgmType type) {
    playBgmFlg = flag;
    if (playBgmFlg && playAllFlg) {
        PlayBgm(type);
    } else if (isBgmPlaying()) {
        // StopBgm does not ask the switches, so it still works now that they are off.
        StopBgm(SWITCH_OFF_FADE_TIME);
    }
}

void SoundManager::SetPlayFlgSe(bool flag) {
    playSeFlg = flag;
    // Turning effects on starts nothing by itself; turning them off cuts the current one without a
    // fade.
    if (playSeFlg && playAllFlg) return;
    sourceSe->Stop();
    sourceSe->sound = nullptr;
}

SoundManager::Clip SoundManager::GetAudioClip(Category category, int type) {
    const std::string resName = ResName(category, type);
    if (resName.empty()) {
        Log::Debug("GetAudioClip none constants category:{} type:{}", ToInt(category), type);
        return nullptr;
    }
    // The lookup creates an empty entry for a new key. If loading yields nothing the entry stays
    // empty, and the next request tries again.
    Clip& clip = dicAudioClip[{category, type}];
    if (!clip) clip = LoadClip(category, resName);
    return clip;
}

// Calls GetAudioClip only to fill the cache, so that PlayBgm finds the music ready. An ARCADE game
// loads GAME_OFFLINE, RESULT and ALL; a scene other than the game loads ALL alone.
void SoundManager::LoadAudioClipBGM(std::string_view sceneName) {
    const GameMode mode = GlobalData::instance().gameMode;
    const bool alone = mode == GameMode::ARCADE || mode == GameMode::DAILY;
    for (const BgmType type : BGM_TYPES) {
        if (CheckLoadScene(type, sceneName) && !(alone && type == BgmType::GAME_ONLINE))
            GetAudioClip(Category::BGM, ToInt(type));
    }
}

// On the way to the game scene nothing is dropped; on the way to another, all but ALL.
void SoundManager::RefreshLoadBgm(std::string_view nextSceneName) {
    for (const BgmType type : BGM_TYPES) {
        if (!CheckLoadScene(type, nextSceneName)) ClearLoadResource(Category::BGM, ToInt(type));
    }
}

void SoundManager::ClearLoadResource(Category category, int type) {
    std::erase_if(dicAudioClip, [=](const auto& entry) {
        const auto [heldCategory, heldType] = entry.first;
        // NONE empties the whole cache, and type 0 a whole category. 0 is free for this because no
        // table has a name for it, so it is never cached.
        return category == Category::NONE || (category == heldCategory && (type == 0 || type == heldType));
    });
}

}  // namespace luminar
