#pragma once
#include <vector>

#include "engine/Engine.h"
#include "engine/Object.h"

namespace engine {

class AudioSource;

// Moves the playing sources' time on, in real time, after the components' Update.
class AudioModule final : public IEngineModule {
public:
    static constexpr int ORDER = 300;

    explicit AudioModule(Engine&) {}
    void Add(AudioSource& source);
    void Update() override;

private:
    std::vector<Ref<AudioSource>> _playing;
};

} // namespace engine
