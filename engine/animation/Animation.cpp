/*
 * Loads clips from JSON and plays one at a time, sending its timed events to the components of the
 * owner. Play sets the clip and rewinds; Update then advances the time and fires what was passed,
 * with _nextEvent marking the first event not yet fired. Event handlers may call back into this
 * object, so Play, Stop and AddClip raise _serial, and Update gives up once it sees a different
 * number.
 */
#include "engine/animation/Animation.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/assets/JsonFields.h"

namespace engine {

void from_json(const nlohmann::json& json, AnimationEvent& event) {
    ReadField(json, "time", event.time);
    ReadField(json, "function", event.functionName);
    ReadOptionalField(json, "int", event.intParameter);
}

void from_json(const nlohmann::json& json, AnimationClip& clip) {
    ReadField(json, "name", clip.name);
    ReadField(json, "length", clip.length);
    ReadOptionalField(json, "loop", clip.loop);
    ReadOptionalField(json, "events", clip.events);
    // FireUpTo and the binary search in SetTime need events in time order; a stable sort keeps
    // events of equal time in file order.
    std::stable_sort(clip.events.begin(), clip.events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
}

void Animation::AddClip(AnimationClip clip) {
    // Kept as a copy, since the clip holding the name may be overwritten or moved below.
    const std::string playing = CurrentClip();
    auto same = std::find_if(_clips.begin(), _clips.end(), [&](const AnimationClip& c) { return c.name == clip.name; });
    if (same != _clips.end()) *same = std::move(clip);
    else _clips.push_back(std::move(clip));
    // The vector may have moved: find the running clip again.
    _playing = playing.empty() ? nullptr : GetClip(playing);
    // Makes an Update in progress stop using its reference into the vector.
    ++_serial;
}

const AnimationClip* Animation::GetClip(const std::string& name) const {
    for (const auto& clip : _clips)
        if (clip.name == name) return &clip;
    return nullptr;
}

bool Animation::Play(const std::string& name) {
    const auto* clip = GetClip(name);
    if (!clip) {
        Log::Warning("The animation on '" + Owner().Name() + "' has no clip '" + name + "'");
        return false;
    }
    _playing = clip;
    _time = 0;
    // Events at time 0 are still ahead and fire in the first Update.
    _nextEvent = 0;
    ++_serial;
    return true;
}

void Animation::SetTime(float seconds) {
    if (!_playing) return;
    _time = std::clamp(seconds, 0.0f, _playing->length);
    const auto& events = _playing->events;
    // Events at or before the new time count as passed and do not fire. With events at 0, 0.5, 0.5
    // and 1, seeking to 0.5 sets _nextEvent to 3.
    _nextEvent = static_cast<size_t>(std::upper_bound(events.begin(), events.end(), _time,
                                                      [](float t, const AnimationEvent& e) { return t < e.time; }) -
                                     events.begin());
}

void Animation::Stop() {
    _playing = nullptr;
    ++_serial;
}

void Animation::Update() {
    if (!_playing) return;
    const unsigned serial = _serial;
    const AnimationClip& clip = *_playing;
    float time = _time + Time::Get().DeltaTime();
    // A looping clip may pass its end several times in a long frame; each pass fires its events.
    while (clip.loop && clip.length > 0 && time >= clip.length) {
        // For length 1, a time of 2.2 fires to the end twice, leaving about 0.2 for the final call
        // below.
        if (!FireUpTo(clip, clip.length, serial)) return;
        time -= clip.length;
        _nextEvent = 0;
    }
    // An event that played, stopped or replaced a clip has the last word.
    if (!FireUpTo(clip, time, serial)) return;
    _time = time;
    if (!clip.loop && time >= clip.length) _playing = nullptr;
}

bool Animation::FireUpTo(const AnimationClip& clip, float time, unsigned serial) {
    while (_nextEvent < clip.events.size() && clip.events[_nextEvent].time <= time) {
        // Copied and counted before dispatch, because the handler may replace the clip or move
        // _nextEvent.
        const AnimationEvent event = clip.events[_nextEvent++];
        Dispatch(event);
        if (_serial != serial || IsDestroyed()) return false;
    }
    return true;
}

void Animation::Dispatch(const AnimationEvent& event) {
    const auto& components = Owner().Components();
    for (size_t i = 0; i < components.size(); ++i) {
        if (components[i]->IsDestroyed()) continue;
        auto* receiver = dynamic_cast<IAnimationEventReceiver*>(components[i].get());
        // A receiver that returns false passes the event on to the next component; the first to
        // return true ends the search.
        if (receiver && receiver->OnAnimationEvent(event)) return;
    }
    Log::Error("AnimationEvent '" + event.functionName + "' on '" + Owner().Name() + "' has no receiver");
}

} // namespace engine
