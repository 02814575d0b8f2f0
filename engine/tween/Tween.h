#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/Enum.h"
#include "engine/Object.h"
#include "engine/tween/Ease.h"

namespace engine {

class GameObject;
class Sequence;
class Transform;
class TweenManager;

// How a looping tween begins its next loop: from the start again, or running back the way it came.
VORREL_ENUM(LoopType, int, Restart, Yoyo)

// A timed change played by the TweenManager once per frame: after its delay it runs for its
// duration through its ease, for as many loops as set (-1: endless), and is killed when it ends.
// Made by the factory functions (TransformTweens.h, UiTweens.h, Tweener.h, Sequence.h,
// TweenManager.h) and played from the frame it was made in (from the next one when made by a
// tween's callback). Callers keep the TweenPtr to control it later; a killed tween stays behind as
// a handle that does nothing.
//
// Settings (delay, loops, relative) go in before the tween first plays and before it joins a
// sequence. A tween inside a sequence moves with the sequence's clock: only the sequence is
// paused, killed or completed.
// Clock: real (unscaled) time by default; game time, which the time scale slows or stops, after
// SetUpdate(true).
// Safety: a tween whose target or linked object is destroyed is dropped at its next frame without
// touching the object or calling any of its callbacks.
// Callbacks that throw are logged and the tween goes on.
class Tween {
public:
    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    Tween& SetDelay(float seconds);
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& SetEase(Ease ease);
    // The end value is taken as an offset from the value at the start.
    virtual Tween& SetRelative(bool relative = true);
    Tween& SetUpdate(bool useGameTime);
    // The object the tween works on: it is killed with it, and KillTweens finds it by it.
    Tween& SetTarget(Object& object);
    Tween& SetTarget(Transform& transform);
    // An object whose destruction kills the tween (besides its target).
    Tween& SetLink(GameObject* object);

    Tween& OnStart(std::function<void()> action);    // once, when it first plays after its delay
    Tween& OnUpdate(std::function<void()> action);   // after each change of its values
    Tween& OnComplete(std::function<void()> action); // on reaching its end
    Tween& OnKill(std::function<void()> action);     // on leaving, killed or completed

    // Stops the tween for good; with `complete` it first jumps to its end as Complete does.
    void Kill(bool complete = false);
    // Jumps to the end values, passing the callbacks on the way, calls OnComplete and kills the
    // tween. An endless tween ends where its current forward pass ends.
    void Complete();
    void Pause();
    void Play();

    bool IsActive() const { return !_killed; }
    bool IsPlaying() const { return !_killed && !_paused; }
    bool IsComplete() const { return _completed; }
    float Duration() const { return static_cast<float>(_duration); } // of one loop
    float Delay() const { return static_cast<float>(_delay); }
    int Loops() const { return _loops; }
    LoopType GetLoopType() const { return _loopType; }
    Ease GetEase() const { return _ease; }
    bool UsesGameTime() const { return _useGameTime; }
    bool IsRelative() const { return _relative; }
    // Seconds from the start to the end, delay and loops included; infinite when endless.
    double FullDuration() const;
    // Whether the tween (or a part of it) works on, belongs to or is linked to `object`.
    virtual bool Concerns(const void* object) const;

protected:
    Tween(double duration, Ease ease);

    // Takes the values at the start; called once, when the tween first plays after its delay.
    virtual void Startup() {}
    // Shows the state `position` seconds into loop `loop` (0..Duration()); `backward` on the way back
    // of a yo-yo loop. `callbacks` is false while a sequence rewinds.
    virtual void Render(int64_t loop, double position, bool backward, bool callbacks) = 0;
    virtual bool TargetsAlive() const;
    // Frees the callbacks and whatever else the tween holds, once it is killed.
    virtual void Release();
    // Forgets the last pass when a parent sequence rewinds to loop again from the start.
    virtual void Rewound();

    // Fails with a clear error when a setting comes too late.
    void RequireUnstarted(const char* what) const;
    void Fire(std::function<void()>& action);
    bool Killed() const { return _killed; }
    double ExactDuration() const { return _duration; }
    void SetDuration(double duration) { _duration = duration; }

private:
    friend class Sequence;
    friend class TweenManager;

    // Marks the tween busy while it runs code that may kill it; it is released when the last
    // such scope ends.
    class BusyScope {
    public:
        explicit BusyScope(Tween& tween) : _tween(tween) { ++_tween._busy; }
        ~BusyScope();
        BusyScope(const BusyScope&) = delete;
        BusyScope& operator=(const BusyScope&) = delete;

    private:
        Tween& _tween;
    };

    // Moves to `time` seconds since the start (delay included). `landOnEnd`: a time on a loop
    // boundary shows the end of the loop before rather than the start of the next.
    void SetTime(double time, bool callbacks, bool landOnEnd = false);
    // One frame of a tween outside any sequence.
    void Advance(double deltaTime);
    void FinishKill();
    void Drop();
    void RequireTopLevel(const char* what) const;

    double _duration;
    double _delay = 0;
    int _loops = 1;
    LoopType _loopType = LoopType::Restart;
    Ease _ease;
    bool _relative = false;
    bool _useGameTime = false;

    const void* _target = nullptr;
    const GameObject* _owner = nullptr; // the scene object that owns the target
    bool _guarded = false;
    Ref<Object> _guard;
    const GameObject* _linkId = nullptr;
    Ref<Object> _link;

    std::function<void()> _onStart, _onUpdate, _onComplete, _onKill;

    Sequence* _parent = nullptr;
    double _time = 0;
    bool _started = false;
    bool _completed = false;
    bool _paused = false;
    bool _killed = false;
    bool _released = false;
    bool _completeRequested = false;
    int _busy = 0;
};

using TweenPtr = std::shared_ptr<Tween>;

} // namespace engine
