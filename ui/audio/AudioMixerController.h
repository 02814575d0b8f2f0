#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "engine/Component.h"
#include "engine/Enum.h"

namespace Library::Audio {

// The master mixer: one level per group, named after the group ("musicLvl", "sfxLvl",
// "sfxconstLvl", "masterLvl"), which scales every source routed to it. One for the whole run.
class AudioMixerController : public engine::Component {
public:
    // SFX for one-shot effects, SFXCONST for looping ambience, MUSIC for music.
    VORREL_NESTED_ENUM(MasterMixerGroup, int32_t, NONE = 0, MASTER = 1, SFX = 2, SFXCONST = 3, MUSIC = 4)

    static constexpr const char* TEMPLATE = "AudioMixerController";

    // Sets the group's level parameter to the value as given; NONE has no level.
    void SetMixerGroupVolume(MasterMixerGroup audioMixerGroup, float volume);
    float GetMixerGroupVolume(MasterMixerGroup audioMixerGroup) const;
    // The group a source of that group is routed to: SFX, SFXCONST and MUSIC their own, any
    // other the master group.
    MasterMixerGroup GetMixerGroup(MasterMixerGroup masterMixerGroup) const;

    // The level parameter's name; empty for NONE.
    static std::string LevelName(MasterMixerGroup group);

protected:
    // The music level from the stored "music_volume", the effect levels from "sfx_volume" (0 when
    // absent), unchanged.
    void Start() override;

private:
    std::map<std::string, float> _levels;
};

} // namespace Library::Audio
