#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/container/Injectable.h"
#include "ui/audio/AudioMixerController.h"

namespace Library::Audio {

// Plays one-shot sounds by clip name on a pool of 30 audio sources made once on its object (one
// for the whole run, surviving scene changes). A new sound takes the most recently used source
// that is free (neither playing nor looping), else cuts off the one started longest ago; the
// sources are kept from the most recently started to the least. A name that names no clip plays
// silence. Sounds can be switched off, which is kept in the stored preference
// "SoundPlayer_enabled". The sounds played are kept in order, as the record of what was heard.
class SoundPlayer : public engine::Component, public engine::Injectable<SoundPlayer> {
public:
    using MasterMixerGroup = AudioMixerController::MasterMixerGroup;

    static constexpr const char* TEMPLATE = "SoundPlayer";
    static constexpr const char* PrefName = "SoundPlayer_enabled";
    static constexpr int SOURCE_COUNT = 30;

    struct PlayedSound {
        std::string clipName;
        std::string group; // the mixer group it was routed to
        float volume;
    };

    std::vector<engine::AudioClipPtr> _clips; // set in the template

    void Construct(AudioMixerController& audioMixerController);

    // The source that took the sound; none while sounds are off, and on a failure, which is
    // logged as a warning.
    engine::AudioSource* PlaySound(const std::string& soundName, MasterMixerGroup masterMixerGroup, float volume);
    // Every looping source stops and loops no more.
    void StopLoops();
    void StopPlayingSounds();
    // The sound switch (not the component's own enabled flag): stored at once; off stops the sounds.
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return _enabled; }

    // From the most recently started to the least.
    const std::vector<engine::AudioSource*>& Sources() const { return _sources; }
    const std::vector<PlayedSound>& Played() const { return _played; }

protected:
    void Awake() override;

private:
    engine::AudioSource* Play(const std::string& soundName, MasterMixerGroup masterMixerGroup, float volume);

    std::vector<engine::AudioSource*> _sources; // components of its own object
    bool _enabled = true;
    AudioMixerController* _audioMixerController = nullptr;
    std::vector<PlayedSound> _played;
};

} // namespace Library::Audio
