#pragma once
#include "engine/Component.h"
#include "engine/audio/AudioClip.h"

namespace engine {

class AudioMixerGroup;

// Plays a clip, routed to a mixer group, at its volume (times the listener's, AudioListener.h).
// Nothing is heard: a playing source counts its time in real time and a clip that does not loop
// ends after its length. Every play and stop is logged at debug level:
// "[Audio] <object> plays <clip> on <group> at <volume>[, looping]", "[Audio] <object> stops <clip>".
// A source without a clip plays nothing and is not playing.
class AudioSource : public Component {
public:
    const AudioClipPtr& Clip() const { return _clip; }
    void SetClip(AudioClipPtr clip) { _clip = std::move(clip); }
    float Volume() const { return _volume; }
    // Kept in 0..1.
    void SetVolume(float volume);
    bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    // 0 plain 2D sound, 1 fully placed in the world.
    float SpatialBlend() const { return _spatialBlend; }
    void SetSpatialBlend(float blend) { _spatialBlend = blend; }
    AudioMixerGroup* OutputAudioMixerGroup() const { return _output; }
    void SetOutputAudioMixerGroup(AudioMixerGroup* group) { _output = group; }

    // Plays the clip from its start (again, when it plays).
    void Play();
    void Stop();
    bool IsPlaying() const { return _playing; }
    // Seconds into the clip.
    float Time() const { return _time; }

    // The playing sources' time moves on; called by the audio module each frame.
    void Advance(float seconds);

protected:
    void OnDisable() override;

private:
    AudioClipPtr _clip;
    float _volume = 1;
    bool _loop = false;
    float _spatialBlend = 0;
    AudioMixerGroup* _output = nullptr;
    bool _playing = false;
    float _time = 0;
};

} // namespace engine
