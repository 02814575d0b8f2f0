/*
 * Moves each track's current entry on by the frame's time, calls the event listeners and then the
 * completion listeners, and last swaps in a queued entry that is due. Listeners run in the middle
 * of this and may change the tracks, so Advance looks its track up again after each round of
 * calls. A current entry taken off a track goes to _retired, which the next Update empties.
 */
#include "engine/animation/SkeletonAnimation.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/assets/JsonFields.h"

namespace engine {

void from_json(const nlohmann::json& json, SkeletonAnimationData::Event& event) {
    ReadField(json, "time", event.time);
    ReadField(json, "name", event.name);
}

void from_json(const nlohmann::json& json, SkeletonAnimationData& animation) {
    ReadField(json, "name", animation.name);
    ReadField(json, "duration", animation.duration);
    ReadOptionalField(json, "events", animation.events);
}

const SkeletonAnimationData* SkeletonAnimation::Find(const std::string& name) const {
    for (const auto& animation : animations)
        if (animation.name == name) return &animation;
    return nullptr;
}

// A negative index means track 0, and a missing track is created with those before it: index 3 on
// an empty list makes tracks 0 to 3. Growing the list moves the tracks, so a Track reference must
// not be kept across a call that may grow it.
SkeletonAnimation::Track& SkeletonAnimation::TrackAt(int track) {
    if (track < 0) track = 0;
    if (static_cast<size_t>(track) >= _tracks.size()) _tracks.resize(track + 1);
    return _tracks[track];
}

std::unique_ptr<TrackEntry> SkeletonAnimation::MakeEntry(const std::string& name, bool loop) const {
    const auto* data = Find(name);
    if (!data) {
        Log::Error("Animation not found: " + name + " (on '" + Owner().Name() + "')");
        return nullptr;
    }
    auto entry = std::make_unique<TrackEntry>();
    entry->animation = name;
    entry->loop = loop;
    entry->duration = data->duration;
    return entry;
}

TrackEntry* SkeletonAnimation::SetAnimation(int track, const std::string& name, bool loop) {
    // Made before the track is touched, so an unknown name leaves the current entry and the queue
    // as they were.
    auto entry = MakeEntry(name, loop);
    if (!entry) return nullptr;
    auto& t = TrackAt(track);
    t.queue.clear();
    auto* raw = entry.get();
    Start(t, std::move(entry));
    return raw;
}

TrackEntry* SkeletonAnimation::AddAnimation(int track, const std::string& name, bool loop, float delay) {
    auto& t = TrackAt(track);
    if (!t.current) {
        auto* entry = SetAnimation(track, name, loop);
        if (entry) entry->delay = delay;
        return entry;
    }
    auto entry = MakeEntry(name, loop);
    if (!entry) return nullptr;
    entry->delay = delay;
    auto* raw = entry.get();
    t.queue.push_back(std::move(entry));
    return raw;
}

void SkeletonAnimation::ClearTracks() {
    for (auto& track : _tracks) {
        track.queue.clear();
        // A listener may be told of the entry being cleared: it stays readable until the next frame.
        if (track.current) _retired.push_back(std::move(track.current));
        track.previousTime = 0;
    }
}

TrackEntry* SkeletonAnimation::GetCurrent(int track) {
    // Unlike TrackAt, asking creates no track, and a negative index gives null.
    if (track < 0 || static_cast<size_t>(track) >= _tracks.size()) return nullptr;
    return _tracks[track].current.get();
}

void SkeletonAnimation::ChangeSkeletonData(std::string data) {
    _skeletonData = std::move(data);
    // The tracks stay (a listener may be changing it while they play); entries a listener may still
    // hold stay readable until the next frame.
    for (auto& track : _tracks) {
        if (track.current) _retired.push_back(std::move(track.current));
        for (auto& queued : track.queue) _retired.push_back(std::move(queued));
        track.queue.clear();
        track.previousTime = 0;
    }
}

std::string SkeletonAnimation::CurrentAnimation(int track) {
    auto* entry = GetCurrent(track);
    return entry ? entry->animation : std::string();
}

void SkeletonAnimation::Start(Track& track, std::unique_ptr<TrackEntry> entry) {
    entry->trackTime = 0;
    // A listener may replace the entry it is told of: the old one stays readable until the next frame.
    if (track.current) _retired.push_back(std::move(track.current));
    track.current = std::move(entry);
    track.previousTime = 0;
}

// Both kinds of listener draw their ids from one counter, so an id is unique across the two lists.
// The shared_ptr lets a copy of the list keep a callable alive while it runs.
uint64_t SkeletonAnimation::AddCompleteListener(CompleteListener listener) {
    _complete.push_back({_nextId, std::make_shared<CompleteListener>(std::move(listener))});
    return _nextId++;
}

void SkeletonAnimation::RemoveCompleteListener(uint64_t id) {
    std::erase_if(_complete, [id](const auto& l) { return l.id == id; });
}

uint64_t SkeletonAnimation::AddEventListener(EventListener listener) {
    _events.push_back({_nextId, std::make_shared<EventListener>(std::move(listener))});
    return _nextId++;
}

void SkeletonAnimation::RemoveEventListener(uint64_t id) {
    std::erase_if(_events, [id](const auto& l) { return l.id == id; });
}

void SkeletonAnimation::Update() {
    _retired.clear();
    const float dt = Time::Get().DeltaTime();
    // Goes by index because a listener may add tracks and so move the list; a track added that way
    // is still advanced in this frame.
    for (size_t i = 0; i < _tracks.size(); ++i) Advance(static_cast<int>(i), dt);
}

void SkeletonAnimation::Advance(int trackIndex, float dt) {
    TrackEntry* entry = _tracks[trackIndex].current.get();
    if (!entry) return;
    // A set entry's delay holds its time back.
    if (entry->delay > 0 && entry->trackTime == 0 && _tracks[trackIndex].queue.empty()) {
        entry->delay -= dt;
        if (entry->delay > 0) return;
        // The rest of the step is played: 0.1 of delay and a step of 0.25 leave 0.15.
        dt = -entry->delay;
        entry->delay = 0;
    }
    const float from = entry->trackTime;
    const float to = from + dt;
    entry->trackTime = to;
    FireEvents(*entry, from, to);
    if (_tracks[trackIndex].current.get() != entry) return; // a listener set another animation

    // Completion: at the end of each loop, or once at the end.
    bool completed = false;
    // Compares the whole loops before and after the step: with a duration of 0.8, going from 0.7
    // to 0.9 gives 0 and 1, so it completes. A step over several loops completes once. An entry
    // without loop stays current past its end, and the test on from keeps it from completing
    // again.
    if (entry->duration > 0) {
        const int before = static_cast<int>(from / entry->duration);
        const int after = static_cast<int>(to / entry->duration);
        completed = entry->loop ? after > before : (from < entry->duration && to >= entry->duration);
    } else {
        completed = from == 0;
    }
    if (completed) {
        FireComplete(*entry);
        if (_tracks[trackIndex].current.get() != entry) return;
    }

    auto& track = _tracks[trackIndex];
    if (track.queue.empty()) return;
    auto& next = *track.queue.front();
    // Measured on the current entry's timeline. A delay of 0 or less counts from its end: -0.2
    // with a duration of 1 gives 0.8. For a loop that is the end of the pass the step began in, so
    // from 2.3 gives 3; working from to would move the end ahead just as it is crossed.
    float due;
    if (next.delay > 0) due = next.delay;
    else if (entry->loop && entry->duration > 0)
        due = (static_cast<int>(from / entry->duration) + 1) * entry->duration + next.delay;
    else due = entry->duration + next.delay;
    if (to >= due) {
        auto upcoming = std::move(track.queue.front());
        track.queue.pop_front();
        // The wait has used the delay up; left in place, it could hold the new entry back a second
        // time.
        upcoming->delay = 0;
        Start(track, std::move(upcoming));
    }
}

void SkeletonAnimation::FireEvents(TrackEntry& entry, float from, float to) {
    const auto* data = Find(entry.animation);
    if (!data || data->events.empty()) return;
    // A step of 0 would keep the inner loop below from ending.
    const float duration = data->duration > 0 ? data->duration : 1;
    // A looping event at 0.4 in a duration of 0.8 has moments 0.4, 1.2 and 2.0; a step from 1.1 to
    // 1.3 fires the one at 1.2. Leaving out from keeps a moment on the edge of two steps from
    // firing twice.
    for (const auto& event : data->events) {
        // The event's moments on the entry's timeline between from (excluded) and to (included).
        for (float at = event.time; at <= to; at += duration) {
            if (at > from || (from == 0 && at == 0)) {
                auto listeners = _events; // listeners may remove themselves
                // The id check skips a listener that an earlier one has just removed; one added
                // during the calls waits for the next event.
                for (const auto& l : listeners)
                    if (std::any_of(_events.begin(), _events.end(), [&](const auto& e) { return e.id == l.id; }))
                        (*l.call)(entry, event.name);
            }
            if (!entry.loop) break;
        }
    }
}

void SkeletonAnimation::FireComplete(TrackEntry& entry) {
    auto listeners = _complete;
    for (const auto& l : listeners)
        if (std::any_of(_complete.begin(), _complete.end(), [&](const auto& c) { return c.id == l.id; }))
            (*l.call)(entry);
}

} // namespace engine
