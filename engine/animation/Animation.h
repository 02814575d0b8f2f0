#pragma once
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Component.h"

namespace engine {

// A call that a clip makes at a moment of its timeline: the function's name and its argument.
struct AnimationEvent {
    float time = 0;
    std::string functionName;
    int intParameter = 0;
};

// A named timeline: its length in seconds and the events on it, in time order. Nothing moves in the
// headless engine; a clip is its timing and its calls.
struct AnimationClip {
    std::string name;
    float length = 0;
    bool loop = false;
    std::vector<AnimationEvent> events;
};

// {"name": "shoot", "length": 1.2, "loop": false, "events": [{"time": 0.3, "function": "Shoot", "int": 0}]};
// "loop", "events" and "int" may be left out. Events are sorted by time when read.
void from_json(const nlohmann::json& json, AnimationEvent& event);
void from_json(const nlohmann::json& json, AnimationClip& clip);

// Receives the events of the clips played on its object. Returns whether it knows the function.
class IAnimationEventReceiver {
public:
    virtual ~IAnimationEventReceiver() = default;
    virtual bool OnAnimationEvent(const AnimationEvent& event) = 0;
};

// The legacy clip player: plays one clip at a time by name, in game time. The events of the running clip
// go, as their moment passes, to the components of the same object that implement
// IAnimationEventReceiver, in creation order, until one takes it; an event nobody takes is an error in the
// log ("AnimationEvent 'Shoot' on 'gun' has no receiver"). A clip without loop stops at its end; an event at
// the clip's very end still fires. Playing a clip restarts it; Stop ends it without its remaining events.
class Animation : public Component {
public:
    void AddClip(AnimationClip clip); // replaces a clip of the same name
    const AnimationClip* GetClip(const std::string& name) const;
    const std::vector<AnimationClip>& Clips() const { return _clips; }

    // False, with a warning in the log, when there is no clip of that name (nothing changes then).
    bool Play(const std::string& name);
    void Stop();
    bool IsPlaying() const { return _playing != nullptr; }
    bool IsPlaying(const std::string& name) const { return _playing && _playing->name == name; }
    // The running clip's name, empty when stopped.
    std::string CurrentClip() const { return _playing ? _playing->name : std::string(); }
    float Time() const { return _time; }
    // Moves the running clip to `seconds` (kept within its length); the events before it are passed
    // over, not fired. Nothing when no clip runs.
    void SetTime(float seconds);

protected:
    void Update() override;

private:
    // Fires the clip's events up to `time`; false when an event changed what plays.
    bool FireUpTo(const AnimationClip& clip, float time, unsigned serial);
    void Dispatch(const AnimationEvent& event);

    std::vector<AnimationClip> _clips;
    const AnimationClip* _playing = nullptr;
    float _time = 0;
    size_t _nextEvent = 0;
    unsigned _serial = 0; // counts Play and Stop calls
};

} // namespace engine
