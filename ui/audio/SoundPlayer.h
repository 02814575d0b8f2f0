#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/container/Injectable.h"
#include "ui/audio/AudioMixerController.h"

namespace Library::Audio {

// Plays one-shot sounds by clip name. The clips are the template's; a name that names no clip
// plays silence. Sounds can be switched off, which is kept in the stored preference
// "SoundPlayer_enabled". The sounds played are kept in order, as the record of what was heard.
class SoundPlayer : public engine::Component, public engine::Injectable<SoundPlayer> {
public:
    using MasterMixerGroup = AudioMixerController::MasterMixerGroup;

    static constexpr const char* TEMPLATE = "SoundPlayer";
    static constexpr const char* PrefName = "SoundPlayer_enabled";

    struct PlayedSound {
        std::string clipName;
        MasterMixerGroup group; // the group it was routed to
        float volume;
    };

    std::vector<std::string> _clips; // clip names, set in the template

    void Construct(AudioMixerController& audioMixerController);

    // Whether a source took the sound: false while sounds are off, and on a failure, which is
    // logged as a warning.
    bool PlaySound(const std::string& soundName, MasterMixerGroup masterMixerGroup, float volume);
    // The sound switch (not the component's own enabled flag): stored at once.
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return _enabled; }

    const std::vector<PlayedSound>& Played() const { return _played; }

protected:
    // Sounds are on unless the stored preference says 0.
    void Awake() override;

private:
    bool _enabled = true;
    AudioMixerController* _audioMixerController = nullptr;
    std::vector<PlayedSound> _played;
};

} // namespace Library::Audio
