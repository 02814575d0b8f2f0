#include "ui/audio/AudioMixerController.h"

#include <algorithm>
#include <cctype>

#include "engine/PlayerPrefs.h"

namespace Library::Audio {

std::string AudioMixerController::LevelName(MasterMixerGroup group) {
    if (group == MasterMixerGroup::NONE || !engine::IsDefined(group)) return {};
    std::string name = engine::EnumName(group);
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name + "Lvl";
}

void AudioMixerController::Start() {
    const float music = engine::PlayerPrefs::GetFloat("music_volume", 0.0f);
    const float effects = engine::PlayerPrefs::GetFloat("sfx_volume", 0.0f);
    SetMixerGroupVolume(MasterMixerGroup::MUSIC, music);
    SetMixerGroupVolume(MasterMixerGroup::SFX, effects);
    SetMixerGroupVolume(MasterMixerGroup::SFXCONST, effects);
}

void AudioMixerController::SetMixerGroupVolume(MasterMixerGroup audioMixerGroup, float volume) {
    const std::string name = LevelName(audioMixerGroup);
    if (!name.empty()) _levels[name] = volume;
}

float AudioMixerController::GetMixerGroupVolume(MasterMixerGroup audioMixerGroup) const {
    auto found = _levels.find(LevelName(audioMixerGroup));
    return found == _levels.end() ? 0.0f : found->second;
}

AudioMixerController::MasterMixerGroup AudioMixerController::GetMixerGroup(MasterMixerGroup masterMixerGroup) const {
    switch (masterMixerGroup) {
    case MasterMixerGroup::SFX:
    case MasterMixerGroup::SFXCONST:
    case MasterMixerGroup::MUSIC: return masterMixerGroup;
    default: return MasterMixerGroup::MASTER;
    }
}

} // namespace Library::Audio
