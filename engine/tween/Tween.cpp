/*
 * Runs a tween's life: settings, delay, loops, callbacks and end. Advance drives a tween that
 * stands alone, while a sequence calls SetTime on its parts; either way SetTime turns a time into
 * a loop and a position, calls Startup once, and leaves the values to Render. Ending has two
 * steps: _killed is set at once, but Release waits until no method of the tween is still running,
 * which _busy counts. Code that fires a callback must therefore check _killed afterwards.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"

namespace engine {
namespace {

// Frame times add up with rounding errors; an end this close is taken as reached.
constexpr double END_TOLERANCE = 1e-5;

void RequireTime(float seconds, const char* what) {
    // The negated comparison also refuses NaN.
    if (!(seconds >= 0) || std::isinf(seconds))
        throw std::invalid_argument(std::string(what) + " must be a finite number of seconds, 0 or more");
}

} // namespace

Tween::Tween(double duration, Ease ease) : _duration(duration), _ease(ease) {}

Tween::BusyScope::~BusyScope() {
    // Scopes nest: a Kill from OnUpdate leaves its own scope with the count still at 1, and only
    // the scope of the outer SetTime releases the tween.
    if (--_tween._busy == 0 && _tween._killed) _tween.Release();
}

// A sequence computes a part's end from its delay and loops when it is added, so these may not
// change afterwards.
void Tween::RequireUnstarted(const char* what) const {
    if (_started || _parent)
        throw std::logic_error(std::string(what) +
                               " must be set before the tween plays and before it joins a sequence");
}

void Tween::RequireTopLevel(const char* what) const {
    if (_parent) throw std::logic_error(std::string(what) + " applies to the sequence, not to a tween inside it");
}

Tween& Tween::SetDelay(float seconds) {
    RequireUnstarted("A delay");
    RequireTime(seconds, "A delay");
    _delay = seconds;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    RequireUnstarted("Loops");
    if (loops == 0 || loops < -1) throw std::invalid_argument("Loops must be 1 or more, or -1 for endless");
    _loops = loops;
    _loopType = type;
    return *this;
}

Tween& Tween::SetEase(Ease ease) {
    // Allowed at any time, as the ease has no part in FullDuration.
    _ease = ease;
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    RequireUnstarted("Relative");
    _relative = relative;
    return *this;
}

Tween& Tween::SetUpdate(bool useGameTime) {
    _useGameTime = useGameTime;
    return *this;
}

Tween& Tween::SetTarget(Object& object) {
    _target = &object;
    // Tells a target that was destroyed from one never set; an empty _guard alone could mean
    // either.
    _guarded = true;
    _guard = Ref<Object>(&object);
    // Lets Concerns match the game object as well as the component on it; for other kinds of
    // object the owner is null.
    if (auto* component = dynamic_cast<Component*>(&object)) _owner = component->GetGameObject();
    else _owner = dynamic_cast<GameObject*>(&object);
    return *this;
}

Tween& Tween::SetTarget(Transform& transform) {
    _target = &transform;
    _guarded = true;
    _guard = Ref<Object>(&transform.Owner());
    _owner = &transform.Owner();
    return *this;
}

Tween& Tween::SetLink(GameObject* object) {
    if (!object) throw std::invalid_argument("A tween can only be linked to an object");
    _linkId = object;
    _link = Ref<Object>(object);
    return *this;
}

Tween& Tween::OnStart(std::function<void()> action) {
    _onStart = std::move(action);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> action) {
    _onUpdate = std::move(action);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> action) {
    _onComplete = std::move(action);
    return *this;
}

Tween& Tween::OnKill(std::function<void()> action) {
    _onKill = std::move(action);
    return *this;
}

// Without a duration the loops do not count, even endless ones, so such a tween ends right after
// its delay. Delay 0.5 with three loops of 1 second gives 3.5.
double Tween::FullDuration() const {
    if (_duration <= 0) return _delay;
    if (_loops < 0) return std::numeric_limits<double>::infinity();
    return _delay + _duration * _loops;
}

bool Tween::Concerns(const void* object) const {
    return object && (object == _target || object == _owner || object == _linkId);
}

bool Tween::TargetsAlive() const { return (!_guarded || _guard) && (!_linkId || _link); }

void Tween::Fire(std::function<void()>& action) {
    if (!action) return;
    // Taken out while it runs, so that it may replace itself or kill the tween.
    auto running = std::move(action);
    // A moved-from function has no defined content, and the test below needs a definite empty.
    action = nullptr;
    try {
        running();
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
    // Put back for the next time, unless the callback installed a successor or the tween was
    // released meanwhile.
    if (!action && !_released) action = std::move(running);
}

// With delay 1 and yo-yo loops of 2 seconds, time 4 is position 3: loop 1, local 1, played
// backward. With `landOnEnd`, a time exactly between two loops counts as the end of the earlier
// one.
void Tween::SetTime(double time, bool callbacks, bool landOnEnd) {
    BusyScope busy(*this);
    const double previous = _time;
    _time = time;
    if (time < _delay) {
        // A parent running back through the delay shows the values at the start.
        if (_started && previous >= _delay) Render(0, 0, false, callbacks);
        return;
    }
    if (!_started) {
        _started = true;
        Startup();
        if (callbacks) Fire(_onStart);
        if (_killed) return;
    }
    const double position = time - _delay;
    const double span = FullDuration() - _delay;
    const bool ended = position >= span;
    int64_t loop = 0;
    double local = 0;
    if (ended) {
        // Dividing would give the loop after the last at local 0, which shows start values; the
        // end is the last loop at full length.
        loop = _duration > 0 ? _loops - 1 : 0;
        local = _duration;
    } else {
        loop = static_cast<int64_t>(std::floor(position / _duration));
        local = position - static_cast<double>(loop) * _duration;
        if (landOnEnd && local <= 0 && loop > 0) {
            --loop;
            local = _duration;
        }
    }
    Render(loop, local, _loopType == LoopType::Yoyo && loop % 2 == 1, callbacks);
    if (_killed) return;
    if (callbacks) Fire(_onUpdate);
    if (!ended) {
        _completed = false; // a parent ran it back
    } else if (!_completed) {
        // Remembered so that OnComplete runs once per arrival at the end, however often the time
        // is set there.
        _completed = true;
        if (callbacks) Fire(_onComplete);
    }
}

void Tween::Advance(double deltaTime) {
    if (_killed || _paused) return;
    if (!TargetsAlive()) {
        Drop();
        return;
    }
    double time = _time + deltaTime;
    const double end = FullDuration();
    // With an end of 1, a time of 0.999995 becomes 1, which saves a further frame for the
    // remainder.
    if (end - time < END_TOLERANCE) time = std::max(time, end);
    SetTime(time, true);
    if (_killed) return;
    // A callback asked for completion during SetTime; that call has returned, so it can be done
    // now.
    if (_completeRequested) {
        _completeRequested = false;
        Complete();
    } else if (_completed) {
        FinishKill();
    }
}

void Tween::Kill(bool complete) {
    // Comes before the parent check, so killing a part whose sequence has already gone does
    // nothing instead of throwing.
    if (_killed) return;
    RequireTopLevel("Kill");
    if (complete) {
        Complete();
        return;
    }
    FinishKill();
}

void Tween::FinishKill() {
    BusyScope busy(*this);
    // Set before OnKill runs, so a Kill or Complete from inside it returns at once.
    _killed = true;
    Fire(_onKill);
}

// Ends the tween without OnKill or OnComplete, for when its target or linked object is gone.
void Tween::Drop() {
    BusyScope busy(*this);
    _killed = true;
}

void Tween::Complete() {
    if (_killed) return;
    RequireTopLevel("Complete");
    if (!TargetsAlive()) {
        Drop();
        return;
    }
    if (_busy > 0) {
        // Asked from one of its own callbacks: done once the current frame of it returns.
        _completeRequested = true;
        return;
    }
    BusyScope busy(*this);
    const double end = FullDuration();
    if (!std::isinf(end)) {
        // Never moves the time back when it is already past the end.
        SetTime(std::max(end, _time), true);
    } else {
        // Endless: on to the end of the forward pass now running (or the next one).
        const int64_t loop = _time <= _delay ? 0 : static_cast<int64_t>(std::floor((_time - _delay) / _duration));
        // A yo-yo on its way back goes on to the next forward pass: with duration 1 and no delay,
        // time 1.4 is in loop 1, so loop 2 is finished, at time 3.
        const int64_t last = _loopType == LoopType::Yoyo && loop % 2 == 1 ? loop + 1 : loop;
        SetTime(_delay + static_cast<double>(last + 1) * _duration, true, true);
        if (_killed) return;
        // An endless tween never reaches `ended` in SetTime, so completion is recorded and
        // announced here.
        _completed = true;
        Fire(_onComplete);
    }
    if (!_killed) FinishKill();
}

void Tween::Pause() {
    RequireTopLevel("Pause");
    _paused = true;
}

void Tween::Play() {
    RequireTopLevel("Play");
    _paused = false;
}

void Tween::Rewound() { _completed = false; }

void Tween::Release() {
    if (_released) return;
    _released = true;
    // Frees what the callbacks captured, which may include a handle on this very tween that would
    // otherwise keep it alive.
    _onStart = _onUpdate = _onComplete = _onKill = nullptr;
}

} // namespace engine
