/*
 * Moves a component through its life, with flags that keep each callback from running twice for
 * one change. Activate, Deactivate and SetEnabled pair OnEnable with OnDisable through
 * _onEnableCalled, while Start goes through the engine's queue and comes back as RunStart.
 */
#include "engine/Component.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/RoutineScheduler.h"

namespace engine {

Transform& Component::GetTransform() const { return _gameObject->GetTransform(); }

void Component::RefreshActiveAndEnabled() {
    _activeAndEnabled = _enabled && !IsDestroyed() && _gameObject && _gameObject->ActiveInHierarchy();
    if (Engine::HasCurrent()) Engine::Current().PlaceInPasses(this);
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled || IsDestroyed()) return;
    _enabled = enabled;
    RefreshActiveAndEnabled();
    // Before Awake only the flag is recorded; Activate reads it later.
    if (!_awoken || !_gameObject->ActiveInHierarchy()) return;
    if (enabled) {
        // Set before the call, so that disabling from inside OnEnable still brings OnDisable.
        _onEnableCalled = true;
        OnEnable();
        if (!_started) Engine::Current().QueueStart(this);
    } else if (_onEnableCalled) {
        _onEnableCalled = false;
        OnDisable();
    }
}

void Component::Activate() {
    if (IsDestroyed()) return;
    if (!_awoken) {
        _awoken = true;
        Awake();
    }
    // Checked after Awake, which may have disabled, destroyed or already enabled the component.
    if (_enabled && !_onEnableCalled && !IsDestroyed()) {
        _onEnableCalled = true;
        OnEnable();
    }
    if (_enabled && !_started) Engine::Current().QueueStart(this);
}

void Component::Deactivate() {
    ++_deactivations;
    StopAllRoutines();
    if (_onEnableCalled) {
        _onEnableCalled = false;
        OnDisable();
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return RoutineScheduler::Get().Start(*this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& handle) {
    if (_routines) RoutineScheduler::Get().Stop(*this, handle);
}

void Component::StopAllRoutines() {
    if (_routines) RoutineScheduler::Get().StopAll(*this);
}

void Component::RunStart() {
    _startQueued = false;
    // A component disabled while queued stays unstarted; with _startQueued cleared, enabling it
    // queues it again.
    if (_started || !IsActiveAndEnabled()) return;
    _started = true;
    Engine::Current().PlaceInPasses(this);
    Start();
}

void Component::Finish() {
    if (IsDestroyed()) return;
    Deactivate();
    if (_awoken) OnDestroy();
    // Marked only now, so OnDestroy still sees a component that is not destroyed.
    MarkDestroyed();
    RefreshActiveAndEnabled();
    if (_gameObject) Engine::Current().NoteDestroyed(*this);
    GameObject::NoteHierarchyChange();
}

} // namespace engine
