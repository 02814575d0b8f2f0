#include "ui/audio/SoundPlayer.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/PlayerPrefs.h"

namespace Library::Audio {

void SoundPlayer::Construct(AudioMixerController& audioMixerController) {
    _audioMixerController = &audioMixerController;
}

void SoundPlayer::Awake() { _enabled = engine::PlayerPrefs::GetInt(PrefName, 1) == 1; }

bool SoundPlayer::PlaySound(const std::string& soundName, MasterMixerGroup masterMixerGroup, float volume) {
    if (!_enabled) return false;
    if (!_audioMixerController) {
        engine::Log::Warning("SoundPlayer: no mixer to play \"" + soundName + "\" on");
        return false;
    }
    const auto group = _audioMixerController->GetMixerGroup(masterMixerGroup);
    if (std::find(_clips.begin(), _clips.end(), soundName) != _clips.end())
        _played.push_back({soundName, group, volume});
    return true;
}

void SoundPlayer::SetEnabled(bool enabled) {
    _enabled = enabled;
    engine::PlayerPrefs::SetInt(PrefName, enabled ? 1 : 0);
    engine::PlayerPrefs::Save();
}

} // namespace Library::Audio
