#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Enum.h"
#include "engine/audio/AudioMixer.h"

namespace Library::Audio {

// The master mixer and its groups; one for the whole run, surviving scene changes. The mixer
// exposes one level per group, named after the group ("musicLvl", "sfxLvl", "sfxconstLvl",
// "masterLvl"), and "lowpass", the cut-off frequency of its low-pass filter in hertz.
// Levels take the stored values as they are, with no conversion (0.6 gives 0.6).
class AudioMixerController : public engine::Component {
public:
    // SFX for one-shot effects, SFXCONST for looping ambience, MUSIC for music.
    VORREL_NESTED_ENUM(MasterMixerGroup, int32_t, NONE = 0, MASTER = 1, SFX = 2, SFXCONST = 3, MUSIC = 4)

    static constexpr const char* TEMPLATE = "AudioMixerController";
    static constexpr const char* LOWPASS = "lowpass";
    static constexpr float MUTED_LEVEL = -80;
    static constexpr float LOWPASS_LOW = 300;    // reached over 3 s
    static constexpr float LOWPASS_HIGH = 22000; // reached over 7 s

    // Editor values: the mixer asset and its groups.
    std::shared_ptr<engine::AudioMixer> _masterAudioMixer;
    engine::AudioMixerGroup* _masterGroup = nullptr;
    engine::AudioMixerGroup* _masterSFxGroup = nullptr;
    engine::AudioMixerGroup* _masterSFxConstGroup = nullptr;
    engine::AudioMixerGroup* _masterMusicGroup = nullptr;

    // Sets the group's level parameter to the value as given; NONE has no level.
    void SetMixerGroupVolume(MasterMixerGroup audioMixerGroup, float volume);
    float GetMixerGroupVolume(MasterMixerGroup audioMixerGroup) const;
    // Tweens the group's level down to -80 over `time` seconds (the level found is kept), or
    // back up to its stored level ("sfx_volume" for SFX and SFXCONST, "music_volume" for MUSIC,
    // 0 for the others).
    void SetSlowMuteMixerGroup(MasterMixerGroup audioMixerGroup, float time);
    void SetSlowUnMuteMixerGroup(MasterMixerGroup audioMixerGroup, float time);
    // Tweens the low-pass cut-off down to 300 Hz over 3 s, and back up to 22000 Hz over 7 s.
    void SetSlowLowpassCutoffFreq();
    void UnetSlowLowpassCutoffFreq();
    // The group a source of that group is routed to: SFX, SFXCONST and MUSIC their own, any
    // other the master group.
    engine::AudioMixerGroup* GetMixerGroup(MasterMixerGroup masterMixerGroup) const;

    // The level parameter's name; empty for NONE.
    static std::string LevelName(MasterMixerGroup group);
    float SlowMuteStartVolume() const { return _slowMuteStartVolume; }

protected:
    void Awake() override;
    // The music level from the stored "music_volume", the effect levels from "sfx_volume" (0 when
    // absent), unchanged.
    void Start() override;

private:
    void TweenParameter(const std::string& name, float to, float time);
    static float StoredLevel(MasterMixerGroup group);

    float _slowMuteStartVolume = 0;
};

} // namespace Library::Audio
