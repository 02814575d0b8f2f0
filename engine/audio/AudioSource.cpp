/*
 * Runs playback as a clock: Play starts it and registers the source with the audio module, Advance
 * moves it, and Stop or the clip's end halts it.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioModule.h"
#include "engine/text/NumberFormat.h"

namespace engine {

// std::clamp would let NaN through, so NaN becomes silence first.
void AudioSource::SetVolume(float volume) { _volume = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f); }

void AudioSource::Play() {
    if (!_clip) return;
    _playing = true;
    _time = 0;
    Engine::Current().Module<AudioModule>().Add(*this);
    Log::Debug("[Audio] " + Owner().Name() + " plays " + _clip->name + " on " +
               (_output ? _output->Name() : "no group") + " at " + ToString(_volume) + (_loop ? ", looping" : ""));
}

void AudioSource::Stop() {
    if (!_playing) return;
    _playing = false;
    Log::Debug("[Audio] " + Owner().Name() + " stops " + _clip->name);
}

void AudioSource::Advance(float seconds) {
    if (!_playing) return;
    _time += seconds;
    if (_time < _clip->length) return;
    // A looping clip of zero length ends like a plain one, since fmod by zero would make the time
    // NaN.
    if (_loop && _clip->length > 0) {
        // The overshoot carries into the next round: at 5 s in a 2 s clip, playback goes on from 1
        // s.
        _time = std::fmod(_time, _clip->length);
        return;
    }
    _playing = false;
    _time = 0;
    Log::Debug("[Audio] " + Owner().Name() + " ends " + _clip->name);
}

void AudioSource::OnDisable() { Stop(); }

} // namespace engine
