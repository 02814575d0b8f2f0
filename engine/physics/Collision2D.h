#pragma once
#include <vector>

#include "engine/Math.h"

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;

struct ContactPoint2D {
    Vector2 point;
    Vector2 normal;       // unit, from the other collider toward this one
    float separation = 0; // negative when the shapes overlap
};

// A solid contact as one side sees it. Delivered right after the physics step in which it began,
// went on or ended; an exit caused by destroying or disabling a collider comes after the next step.
// That collider (and maybe its object) is then already gone: IsDestroyed() tells, and the pointers
// stay valid for the call.
struct Collision2D {
    Collider2D* collider = nullptr;   // this side's collider
    Rigidbody2D* rigidbody = nullptr; // this side's body; empty for a static collider
    Collider2D* otherCollider = nullptr;
    Rigidbody2D* otherRigidbody = nullptr;
    GameObject* otherObject = nullptr;    // the object of the other collider
    std::vector<ContactPoint2D> contacts; // empty in an exit
    Vector2 relativeVelocity;             // the other body's velocity minus this one's at the contact; zero in an exit
};

// Components implement these to hear of the contacts of the colliders on their object, or carried by
// the body on their object. Only active and enabled components are called, after the step: enters first,
// then exits and stays. A contact needs a dynamic body on one side: static and kinematic colliders never
// meet each other, not even as triggers. A collider that changes size or scale keeps its contacts; one
// that becomes or stops being a trigger ends them and starts anew.
class ICollisionEnter2DHandler {
public:
    virtual ~ICollisionEnter2DHandler() = default;
    virtual void OnCollisionEnter2D(const Collision2D& collision) = 0;
};

// Called after every step while the contact goes on and one of the bodies is awake.
class ICollisionStay2DHandler {
public:
    virtual ~ICollisionStay2DHandler() = default;
    virtual void OnCollisionStay2D(const Collision2D& collision) = 0;
};

class ICollisionExit2DHandler {
public:
    virtual ~ICollisionExit2DHandler() = default;
    virtual void OnCollisionExit2D(const Collision2D& collision) = 0;
};

// Trigger contacts: one of the two colliders is a trigger. `other` is the collider on the other side.
class ITriggerEnter2DHandler {
public:
    virtual ~ITriggerEnter2DHandler() = default;
    virtual void OnTriggerEnter2D(Collider2D& other) = 0;
};

class ITriggerStay2DHandler {
public:
    virtual ~ITriggerStay2DHandler() = default;
    virtual void OnTriggerStay2D(Collider2D& other) = 0;
};

class ITriggerExit2DHandler {
public:
    virtual ~ITriggerExit2DHandler() = default;
    virtual void OnTriggerExit2D(Collider2D& other) = 0;
};

} // namespace engine
