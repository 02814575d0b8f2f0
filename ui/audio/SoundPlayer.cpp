/*
 * PlaySound turns sounds away while the switch is off and otherwise hands them to Play, turning a
 * standard exception into a warning and a null result. Play picks a source, sets its clip, group,
 * volume and looping anew, starts it and moves it to the front of _sources. The choice of the next
 * source rests on that order, so the list must not be reordered elsewhere.
 */
#include "ui/audio/SoundPlayer.h"

#include <algorithm>
#include <stdexcept>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/SceneManager.h"
#include "engine/audio/AudioMixer.h"

namespace Library::Audio {

void SoundPlayer::Construct(AudioMixerController& audioMixerController) {
    _audioMixerController = &audioMixerController;
}

void SoundPlayer::Awake() {
    _enabled = engine::PlayerPrefs::GetInt(PrefName, 1) == 1;
    for (int i = 0; i < SOURCE_COUNT; ++i) _sources.push_back(Owner().AddComponent<engine::AudioSource>());
    engine::SceneManager::Get().DontDestroyOnLoad(GetGameObject());
}

engine::AudioSource* SoundPlayer::PlaySound(const std::string& soundName, MasterMixerGroup masterMixerGroup,
                                            float volume) {
    if (!_enabled) return nullptr;
    try {
        return Play(soundName, masterMixerGroup, volume);
    } catch (const std::exception& error) {
        engine::Log::Warning(std::string("SoundPlayer: ") + error.what());
        return nullptr;
    }
}

engine::AudioSource* SoundPlayer::Play(const std::string& soundName, MasterMixerGroup masterMixerGroup, float volume) {
    if (_sources.empty()) throw std::logic_error("no audio sources to play \"" + soundName + "\" on");
    if (!_audioMixerController) throw std::logic_error("no mixer to route \"" + soundName + "\" to");
    auto free = std::find_if(_sources.begin(), _sources.end(),
                             [](const engine::AudioSource* source) { return !source->IsPlaying() && !source->Loop(); });
    // The empty check above is what makes end() - 1 a valid position here.
    auto chosen = free != _sources.end() ? free : _sources.end() - 1;
    engine::AudioSource* source = *chosen;
    if (source->IsPlaying()) source->Stop();
    source->SetLoop(false);
    auto clip =
        std::find_if(_clips.begin(), _clips.end(), [&](const engine::AudioClipPtr& c) { return c->name == soundName; });
    source->SetClip(clip == _clips.end() ? nullptr : *clip);
    source->SetOutputAudioMixerGroup(_audioMixerController->GetMixerGroup(masterMixerGroup));
    source->SetVolume(volume);
    source->SetSpatialBlend(0);
    source->Play();
    // Moves the chosen source to the front and shifts those before it back by one: with C chosen,
    // A B C D becomes C A B D.
    if (chosen != _sources.begin()) std::rotate(_sources.begin(), chosen, chosen + 1);
    // An unknown name leaves the clip null, so the silent play is not recorded.
    if (source->Clip()) {
        auto* group = source->OutputAudioMixerGroup();
        _played.push_back({soundName, group ? group->Name() : std::string(), source->Volume()});
    }
    return source;
}

void SoundPlayer::StopLoops() {
    for (auto* source : _sources) {
        if (!source->Loop()) continue;
        // Cleared as well as stopped, because the search for a free source in Play passes over one
        // whose loop flag is set, even when it is silent.
        source->SetLoop(false);
        source->Stop();
    }
}

void SoundPlayer::StopPlayingSounds() {
    for (auto* source : _sources)
        if (source->IsPlaying()) source->Stop();
}

void SoundPlayer::SetEnabled(bool enabled) {
    _enabled = enabled;
    engine::PlayerPrefs::SetInt(PrefName, enabled ? 1 : 0);
    engine::PlayerPrefs::Save();
    if (!enabled) StopPlayingSounds();
}

} // namespace Library::Audio
