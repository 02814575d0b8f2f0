#include "engine/AudioListener.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/Engine.h"

namespace engine {
namespace {

struct AudioListenerModule : IEngineModule {
    static constexpr int ORDER = 0; // no frame work: its place in the frame does not matter
    explicit AudioListenerModule(Engine&) {}
    float volume = 1;
};

} // namespace

float AudioListener::Volume() { return Engine::Current().Module<AudioListenerModule>().volume; }

void AudioListener::SetVolume(float volume) {
    if (std::isnan(volume)) throw std::invalid_argument("AudioListener volume is not a number");
    Engine::Current().Module<AudioListenerModule>().volume = std::clamp(volume, 0.0f, 1.0f);
}

} // namespace engine
