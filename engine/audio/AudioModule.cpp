/*
 * Keeps the sources that Play hands in and moves their clocks on by unscaled time.
 */
#include "engine/audio/AudioModule.h"

#include <algorithm>

#include "engine/Time.h"
#include "engine/audio/AudioSource.h"

namespace engine {

void AudioModule::Add(AudioSource& source) {
    // Playing again must not list a source twice, or each Update would advance it twice.
    if (std::none_of(_playing.begin(), _playing.end(), [&](const Ref<AudioSource>& s) { return s.Get() == &source; }))
        _playing.emplace_back(&source);
}

void AudioModule::Update() {
    const float seconds = Time::Get().UnscaledDeltaTime();
    // Pruning first leaves only live sources for the loop to dereference.
    std::erase_if(_playing, [](const Ref<AudioSource>& source) { return !source || !source->IsPlaying(); });
    for (const auto& source : _playing) source->Advance(seconds);
}

} // namespace engine
