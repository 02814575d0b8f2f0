#pragma once
#include <cstdint>

#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {

class GameObject;
class Transform;

// A behaviour attached to a scene object. The engine calls, in creation order:
// Awake when the object is first active, OnEnable/OnDisable as it becomes active and enabled or not,
// Start before its first Update, Update, FixedUpdate and LateUpdate each frame or step, OnDestroy last.
// A type that does not override Update, FixedUpdate or LateUpdate is left out of that pass after its first
// (the base versions are private, so no override can call them; reaching one tells the engine).
// Components may also implement the physics and pointer interfaces (see Physics2D.h, EventSystem.h).
class Component : public Object {
public:
    GameObject* GetGameObject() const { return _gameObject; }
    GameObject& Owner() const { return *_gameObject; }
    Transform& GetTransform() const;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled, not destroyed and on an object that is active in its hierarchy (kept up to date, so asking is
    // cheap).
    bool IsActiveAndEnabled() const { return _activeAndEnabled; }

    // Counts how often the object went inactive; routines started before a deactivation stop.
    unsigned Deactivations() const { return _deactivations; }

    template <class T>
    T* GetComponent() const;

    // Routines run on this component (see Routine.h); they stop when the object is deactivated or destroyed.
    // On an inactive or destroyed object nothing starts: a warning is logged and the handle is empty.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle); // a routine of another component is left alone
    void StopAllRoutines();

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class Engine;
    friend class RoutineScheduler;

    // The frame passes, one bit each.
    enum FramePass : uint8_t { FIXED_UPDATE_PASS = 1, UPDATE_PASS = 2, LATE_UPDATE_PASS = 4 };
    virtual void Update() { _unusedPasses |= UPDATE_PASS; }
    virtual void FixedUpdate() { _unusedPasses |= FIXED_UPDATE_PASS; }
    virtual void LateUpdate() { _unusedPasses |= LATE_UPDATE_PASS; }

    void Activate();   // object became active in hierarchy
    void Deactivate(); // object became inactive in hierarchy
    void RunStart();
    void Finish(); // destruction: disable, OnDestroy, mark destroyed
    // Recomputes IsActiveAndEnabled after a change of the flags it reads, and the frame passes it is in.
    void RefreshActiveAndEnabled();

    GameObject* _gameObject = nullptr;
    bool _enabled = true;
    bool _activeAndEnabled = false;
    bool _awoken = false;
    bool _onEnableCalled = false;
    bool _started = false;
    bool _startQueued = false;
    uint8_t _unusedPasses = 0; // the passes whose call reached the base version
    uint8_t _inPasses = 0;     // the passes whose lists hold it: started, active and enabled, not unused
    uint64_t _order = 0;       // its place in creation order, which is the frame passes' order
    unsigned _deactivations = 0;
    RoutineRecord* _routines = nullptr; // the first of the routines running here
};

} // namespace engine
