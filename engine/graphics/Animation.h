#pragma once
#include <string>

#include "engine/Component.h"

namespace engine {

// A clip animation with its default clip: whether it plays and the playing time into the clip.
class Animation : public Component {
public:
    struct Clip {
        std::string name;
        float length = 0; // seconds
    };

    const Clip& DefaultClip() const { return _clip; }
    void SetDefaultClip(Clip clip) { _clip = std::move(clip); }
    void Play() { _playing = true; }
    void Stop() { _playing = false; }
    bool IsPlaying() const { return _playing; }
    float Time() const { return _time; }
    void SetTime(float seconds) { _time = seconds; }

private:
    Clip _clip;
    bool _playing = false;
    float _time = 0;
};

} // namespace engine
