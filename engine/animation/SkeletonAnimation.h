#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

// One animation of a skeleton's data: its duration and the named events on its timeline.
struct SkeletonAnimationData {
    struct Event {
        float time = 0;
        std::string name;
    };
    std::string name;
    float duration = 0;
    std::vector<Event> events;
};

// {"name": "throw_bomb", "duration": 0.8, "events": [{"time": 0.4, "name": "throw"}]}; "events" may be left out.
void from_json(const nlohmann::json& json, SkeletonAnimationData::Event& event);
void from_json(const nlohmann::json& json, SkeletonAnimationData& animation);

// An animation set on a track, playing or queued.
struct TrackEntry {
    std::string animation;
    bool loop = false;
    // Set: seconds before the entry starts to play. Queued: seconds after the previous entry started at which
    // this one takes over (AddAnimation with a delay of 0 or less waits for the previous entry's end).
    float delay = 0;
    float trackTime = 0; // seconds played
    float duration = 0;
};

// A skeletal animation (a creature): tracks that play animations by name, in game time, with queued
// follow-ups, completion and event listeners, and the skeleton's colour. The animations' timing comes from
// its data; nothing is drawn in the headless engine.
class SkeletonAnimation : public Component {
public:
    using CompleteListener = std::function<void(TrackEntry& entry)>;
    using EventListener = std::function<void(TrackEntry& entry, const std::string& eventName)>;

    Color skeletonColor; // the skeleton's r, g, b, a
    std::vector<SkeletonAnimationData> animations;

    // Plays the animation now on the track, dropping what was queued. An unknown name is an error in the log
    // and gives null (the track keeps what it played).
    TrackEntry* SetAnimation(int track, const std::string& name, bool loop);
    // Queues the animation after the track's last entry (see TrackEntry::delay); on an empty track it plays
    // as SetAnimation with that delay.
    TrackEntry* AddAnimation(int track, const std::string& name, bool loop, float delay);
    // Stops every track: nothing plays and nothing is queued.
    void ClearTracks();
    // The skeleton's data by name (which creature it is). Changing it clears every track, so nothing of
    // the previous skeleton plays on.
    const std::string& SkeletonData() const { return _skeletonData; }
    void ChangeSkeletonData(std::string data);
    // The entry playing on the track, or null.
    TrackEntry* GetCurrent(int track);
    std::string CurrentAnimation(int track);

    // Complete: an entry played to its end (each loop of a looping one). Event: an event of its timeline passed.
    uint64_t AddCompleteListener(CompleteListener listener);
    void RemoveCompleteListener(uint64_t id);
    uint64_t AddEventListener(EventListener listener);
    void RemoveEventListener(uint64_t id);

protected:
    void Update() override;

private:
    struct Track {
        std::unique_ptr<TrackEntry> current;
        std::deque<std::unique_ptr<TrackEntry>> queue;
        float previousTime = 0;
    };
    template <class L>
    struct Listener {
        uint64_t id;
        std::shared_ptr<L> call;
    };

    const SkeletonAnimationData* Find(const std::string& name) const;
    // A new entry of the named animation; null, with an error in the log, for an unknown name.
    std::unique_ptr<TrackEntry> MakeEntry(const std::string& name, bool loop) const;
    Track& TrackAt(int track);
    void Advance(int trackIndex, float dt);
    void Start(Track& track, std::unique_ptr<TrackEntry> entry);
    void FireEvents(TrackEntry& entry, float from, float to);
    void FireComplete(TrackEntry& entry);

    std::vector<Track> _tracks;
    std::string _skeletonData;
    std::vector<std::unique_ptr<TrackEntry>> _retired;
    std::vector<Listener<CompleteListener>> _complete;
    std::vector<Listener<EventListener>> _events;
    uint64_t _nextId = 1;
};

} // namespace engine
