/*
 * Controls the volume levels and the low-pass parameter of one audio mixer, on an object that
 * survives scene loads. A group is turned into the name of its mixer parameter, and levels are
 * then set at once or faded by a tween. Start applies the levels stored in the player's
 * preferences, and a slow unmute returns to those same levels. Without a mixer, setting and fading
 * do nothing.
 */
#include "ui/audio/AudioMixerController.h"

#include <algorithm>
#include <cctype>

#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/SceneManager.h"
#include "engine/tween/Tweener.h"

namespace Library::Audio {

// MUSIC, for example, becomes "musicLvl", which has to match a parameter name of the mixer. NONE
// and undefined values give an empty name, which the setter and the fades take as nothing to do.
std::string AudioMixerController::LevelName(MasterMixerGroup group) {
    if (group == MasterMixerGroup::NONE || !engine::IsDefined(group)) return {};
    std::string name = engine::EnumName(group);
    // Taken as unsigned char because std::tolower is undefined for negative values other than EOF.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name + "Lvl";
}

void AudioMixerController::Awake() { engine::SceneManager::Get().DontDestroyOnLoad(GetGameObject()); }

float AudioMixerController::StoredLevel(MasterMixerGroup group) {
    switch (group) {
    case MasterMixerGroup::SFX:
    // Both effect groups share one stored setting; 0 is the level when nothing has been stored.
    case MasterMixerGroup::SFXCONST: return engine::PlayerPrefs::GetFloat("sfx_volume", 0.0f);
    case MasterMixerGroup::MUSIC: return engine::PlayerPrefs::GetFloat("music_volume", 0.0f);
    default: return 0;
    }
}

void AudioMixerController::Start() {
    _slowMuteStartVolume = 0;
    for (auto group : {MasterMixerGroup::MUSIC, MasterMixerGroup::SFX, MasterMixerGroup::SFXCONST})
        SetMixerGroupVolume(group, StoredLevel(group));
}

void AudioMixerController::SetMixerGroupVolume(MasterMixerGroup audioMixerGroup, float volume) {
    const std::string name = LevelName(audioMixerGroup);
    if (!name.empty() && _masterAudioMixer) _masterAudioMixer->SetFloat(name, volume);
}

float AudioMixerController::GetMixerGroupVolume(MasterMixerGroup audioMixerGroup) const {
    float level = 0;
    // The level stays 0 when there is no mixer.
    if (_masterAudioMixer) _masterAudioMixer->GetFloat(LevelName(audioMixerGroup), level);
    return level;
}

void AudioMixerController::TweenParameter(const std::string& name, float to, float time) {
    if (!_masterAudioMixer || name.empty()) return;
    // The tween outlives this call, so its callbacks hold the name by value and the mixer weakly.
    // The fade does not keep the mixer alive, and once it is gone the getter gives 0 and the
    // setter does nothing.
    std::weak_ptr<engine::AudioMixer> mixer = _masterAudioMixer;
    engine::TweenValue<float>(
        [mixer, name] {
            float value = 0;
            if (auto m = mixer.lock()) m->GetFloat(name, value);
            return value;
        },
        [mixer, name](float value) {
            if (auto m = mixer.lock()) m->SetFloat(name, value);
        },
        to, time)
        ->SetTarget(*this);
}

void AudioMixerController::SetSlowMuteMixerGroup(MasterMixerGroup audioMixerGroup, float time) {
    _slowMuteStartVolume = GetMixerGroupVolume(audioMixerGroup);
    TweenParameter(LevelName(audioMixerGroup), MUTED_LEVEL, time);
}

void AudioMixerController::SetSlowUnMuteMixerGroup(MasterMixerGroup audioMixerGroup, float time) {
    // The stored level is read when the fade starts, so a setting changed during the mute is the
    // one that comes back.
    TweenParameter(LevelName(audioMixerGroup), StoredLevel(audioMixerGroup), time);
}

void AudioMixerController::SetSlowLowpassCutoffFreq() { TweenParameter(LOWPASS, LOWPASS_LOW, 3); }

void AudioMixerController::UnetSlowLowpassCutoffFreq() { TweenParameter(LOWPASS, LOWPASS_HIGH, 7); }

engine::AudioMixerGroup* AudioMixerController::GetMixerGroup(MasterMixerGroup masterMixerGroup) const {
    switch (masterMixerGroup) {
    case MasterMixerGroup::SFX: return _masterSFxGroup;
    case MasterMixerGroup::SFXCONST: return _masterSFxConstGroup;
    case MasterMixerGroup::MUSIC: return _masterMusicGroup;
    // NONE and undefined values are routed to the master group.
    default: return _masterGroup;
    }
}

} // namespace Library::Audio
