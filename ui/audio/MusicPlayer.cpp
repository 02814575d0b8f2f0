#include "ui/audio/MusicPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/PlayerPrefs.h"

namespace Library::Audio {

void MusicPlayer::Construct(AudioMixerController& audioMixerController) {
    _audioMixerController = &audioMixerController;
}

void MusicPlayer::Awake() { _enabled = engine::PlayerPrefs::GetInt(PrefName, 1) == 1; }

void MusicPlayer::PlayMusic(const std::string& musicName, MasterMixerGroup masterMixerGroup, Channel channel,
                            float volume) {
    const ChannelData data{musicName, volume};
    auto known = _chanelDatas.find(channel);
    const bool changed = known == _chanelDatas.end() || known->second.MusicName != musicName ||
                         std::abs(known->second.Volume - volume) > 0.0001f;
    if (_enabled && changed) {
        StopChannel(channel);
        if (!_audioMixerController) {
            engine::Log::Error("MusicPlayer: no mixer to play \"" + musicName + "\" on");
        } else if (std::find(_audioClips.begin(), _audioClips.end(), musicName) != _audioClips.end()) {
            const float heard = engine::PlayerPrefs::GetInt("SOUND", 1) == 1 ? data.Volume : 0.0f;
            const PlayedTrack track{musicName, _audioMixerController->GetMixerGroup(masterMixerGroup), channel,
                                    std::clamp(heard, 0.0f, 1.0f)};
            _playing[channel] = track;
            _played.push_back(track);
        }
    }
    _chanelDatas[channel] = data;
}

void MusicPlayer::StopChannel(Channel channel) {
    _playing.erase(channel);
    _chanelDatas.erase(channel);
}

void MusicPlayer::StopMusic() { _playing.clear(); }

const MusicPlayer::ChannelData* MusicPlayer::GetChannelData(Channel channel) const {
    auto found = _chanelDatas.find(channel);
    return found == _chanelDatas.end() ? nullptr : &found->second;
}

const MusicPlayer::PlayedTrack* MusicPlayer::Playing(Channel channel) const {
    auto found = _playing.find(channel);
    return found == _playing.end() ? nullptr : &found->second;
}

} // namespace Library::Audio
