/*
 * PlayMusic compares a request with the one stored for its channel and, when it differs and music
 * is on, passes it to Start, which stops the channel, sets up its source and plays it. Awake has
 * to come first, since it makes the sources, and Construct has to supply the mixer that Start
 * routes through. If either is absent, Start throws, and PlayMusic catches and logs it.
 */
#include "ui/audio/MusicPlayer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/SceneManager.h"
#include "engine/audio/AudioMixer.h"

namespace Library::Audio {

void MusicPlayer::Construct(AudioMixerController& audioMixerController) {
    _audioMixerController = &audioMixerController;
}

void MusicPlayer::Awake() {
    _enabled = engine::PlayerPrefs::GetInt(PrefName, 1) == 1;
    for (Channel channel : engine::EnumValues<Channel>())
        _sources[channel] = Owner().AddComponent<engine::AudioSource>();
    engine::SceneManager::Get().DontDestroyOnLoad(GetGameObject());
}

void MusicPlayer::PlayMusic(const std::string& musicName, MasterMixerGroup masterMixerGroup, Channel channel,
                            float volume) {
    // A copy, because Start erases the channel's stored request through StopChannel; musicName may
    // refer into that entry when it came from GetChannelData.
    const ChannelData data{musicName, volume};
    auto known = _chanelDatas.find(channel);
    // After a request at 0.5, the same track at 0.50005 counts as unchanged, while 0.6 restarts
    // it.
    const bool changed = known == _chanelDatas.end() || known->second.MusicName != musicName ||
                         std::abs(known->second.Volume - volume) > 0.0001f;
    if (_enabled && changed) {
        try {
            Start(channel, data, masterMixerGroup);
        } catch (const std::exception& error) {
            engine::Log::Error(std::string("MusicPlayer: ") + error.what());
        }
    }
    _chanelDatas[channel] = data;
}

void MusicPlayer::Start(Channel channel, const ChannelData& data, MasterMixerGroup masterMixerGroup) {
    StopChannel(channel);
    engine::AudioSource* source = Source(channel);
    if (!source) throw std::logic_error("no audio source for channel " + engine::EnumName(channel));
    if (!_audioMixerController) throw std::logic_error("no mixer to route \"" + data.MusicName + "\" to");
    auto clip = std::find_if(_audioClips.begin(), _audioClips.end(),
                             [&](const engine::AudioClipPtr& c) { return c->name == data.MusicName; });
    source->SetClip(clip == _audioClips.end() ? nullptr : *clip);
    source->SetOutputAudioMixerGroup(_audioMixerController->GetMixerGroup(masterMixerGroup));
    source->SetLoop(true);
    // With "SOUND" at 1 a volume of 1.4 is cut to 1; with "SOUND" at 0 it becomes 0 and the track
    // still runs.
    source->SetVolume(std::clamp(engine::PlayerPrefs::GetInt("SOUND", 1) == 1 ? data.Volume : 0.0f, 0.0f, 1.0f));
    source->Play();
    if (source->Clip()) {
        auto* group = source->OutputAudioMixerGroup();
        _played.push_back({data.MusicName, group ? group->Name() : std::string(), channel, source->Volume()});
    }
}

void MusicPlayer::StopChannel(Channel channel) {
    if (auto* source = Source(channel); source && source->IsPlaying()) source->Stop();
    _chanelDatas.erase(channel);
}

// As the requests stay, PlayMusic with the same track and volume does not start it again;
// StopChannel first makes that possible.
void MusicPlayer::StopMusic() {
    for (auto& [channel, source] : _sources)
        if (source->IsPlaying()) source->Stop();
}

const MusicPlayer::ChannelData* MusicPlayer::GetChannelData(Channel channel) const {
    auto found = _chanelDatas.find(channel);
    return found == _chanelDatas.end() ? nullptr : &found->second;
}

engine::AudioSource* MusicPlayer::Source(Channel channel) const {
    auto found = _sources.find(channel);
    return found == _sources.end() ? nullptr : found->second;
}

} // namespace Library::Audio
