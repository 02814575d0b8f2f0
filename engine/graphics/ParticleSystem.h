#pragma once
#include "engine/Component.h"

namespace engine {

// A particle effect; nothing is simulated, only whether it plays. Play and Stop are logged at
// debug level ("[Particles] <object> plays", "[Particles] <object> stops").
class ParticleSystem : public Component {
public:
    bool loop = false; // the main module: plays again at its end until stopped

    void Play();
    void Stop();
    bool IsPlaying() const { return _playing; }

private:
    bool _playing = false;
};

} // namespace engine
