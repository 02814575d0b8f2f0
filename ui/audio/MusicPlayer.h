#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/container/Injectable.h"
#include "ui/audio/AudioMixerController.h"

namespace Library::Audio {

// Loops music and ambience, one track per channel. A channel remembers the last track and volume
// asked of it, played or not, so asking again for the same does not restart it. Music can be off
// through the stored preference "MusicPlayer_enabled"; with the stored "SOUND" not 1 tracks play
// silently. The tracks started are kept in order, as the record of what was heard.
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
        MasterMixerGroup group; // the group it was routed to
        Channel channel;
        float volume; // 0 to 1
    };

    std::vector<std::string> _audioClips; // clip names, set in the template

    void Construct(AudioMixerController& audioMixerController);

    // Restarts the channel with the track unless music is off or the channel already has this
    // track at this volume (within 0.0001); the channel keeps the request in every case.
    void PlayMusic(const std::string& musicName, MasterMixerGroup masterMixerGroup, Channel channel, float volume);
    // Stops the channel and forgets its request.
    void StopChannel(Channel channel);
    // Stops every channel; the requests stay.
    void StopMusic();
    bool IsEnabled() const { return _enabled; }

    const ChannelData* GetChannelData(Channel channel) const;
    // What the channel plays now, or null.
    const PlayedTrack* Playing(Channel channel) const;
    const std::vector<PlayedTrack>& Played() const { return _played; }

protected:
    void Awake() override;

private:
    bool _enabled = true;
    AudioMixerController* _audioMixerController = nullptr;
    std::map<Channel, ChannelData> _chanelDatas;
    std::map<Channel, PlayedTrack> _playing;
    std::vector<PlayedTrack> _played;
};

} // namespace Library::Audio
