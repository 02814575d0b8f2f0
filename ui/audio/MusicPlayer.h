#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/container/Injectable.h"
#include "ui/audio/AudioMixerController.h"

namespace Library::Audio {

// Loops music and ambience, one audio source per channel, made once on its object (one for the
// whole run, surviving scene changes). A channel remembers the last track and volume asked of it,
// played or not, so asking again for the same (volume within 0.0001) does not restart it.
// Music can be off through the stored preference "MusicPlayer_enabled"; with the stored "SOUND"
// not 1 tracks play at volume 0. The tracks started are kept in order, as the record of what was
// heard.
class MusicPlayer : public engine::Component, public engine::Injectable<MusicPlayer> {
public:
    using MasterMixerGroup = AudioMixerController::MasterMixerGroup;
    VORREL_NESTED_ENUM(Channel, int32_t, Music = 0, Ambient = 1, Battle = 2)

    static constexpr const char* TEMPLATE = "MusicPlayer";
    static constexpr const char* PrefName = "MusicPlayer_enabled";

    struct ChannelData {
        std::string MusicName;
        float Volume = 0;
    };
    struct PlayedTrack {
        std::string clipName;
        std::string group; // the mixer group it was routed to
        Channel channel;
        float volume; // 0 to 1
    };

    std::vector<engine::AudioClipPtr> _audioClips; // set in the template

    void Construct(AudioMixerController& audioMixerController);

    // Restarts the channel with the track unless music is off or the channel already has this
    // request; the channel keeps the request in every case. Failures are logged as errors.
    void PlayMusic(const std::string& musicName, MasterMixerGroup masterMixerGroup, Channel channel, float volume);
    // Stops the channel and forgets its request.
    void StopChannel(Channel channel);
    // Stops every channel; the requests stay.
    void StopMusic();
    bool IsEnabled() const { return _enabled; }

    const ChannelData* GetChannelData(Channel channel) const;
    engine::AudioSource* Source(Channel channel) const;
    const std::vector<PlayedTrack>& Played() const { return _played; }

protected:
    void Awake() override;

private:
    void Start(Channel channel, const ChannelData& data, MasterMixerGroup masterMixerGroup);

    bool _enabled = true;
    AudioMixerController* _audioMixerController = nullptr;
    std::map<Channel, engine::AudioSource*> _sources; // components of its own object
    std::map<Channel, ChannelData> _chanelDatas;
    std::vector<PlayedTrack> _played;
};

} // namespace Library::Audio
