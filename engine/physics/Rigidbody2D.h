#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

class b2Body;

namespace engine {

class Collider2D;
class PhysicsWorld;

enum class RigidbodyType2D { DYNAMIC, KINEMATIC, STATIC };

// A 2D physics body on a scene object. It carries the colliders on its object and on the children
// that have no body of their own. After each physics step it moves the object; when code moves the
// object, the body follows (a teleport; MovePosition sweeps instead). A disabled body, one on an
// inactive object and one not simulated take no part in the simulation and keep their velocity; moves of
// their objects are taken in, with those of the colliders they carry, once they come back into it.
// Angles are degrees, angular velocities degrees per second.
class Rigidbody2D : public Component {
public:
    ~Rigidbody2D() override;

    RigidbodyType2D BodyType() const { return _type; }
    void SetBodyType(RigidbodyType2D type);
    bool Simulated() const { return _simulated; }
    void SetSimulated(bool simulated);

    Vector2 Velocity() const;
    void SetVelocity(Vector2 velocity);
    float AngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond); // 0 while rotation is frozen
    float GravityScale() const { return _gravityScale; }
    void SetGravityScale(float scale);
    // The mass set here, or with auto mass the colliders' area (density 1).
    float Mass() const;
    void SetMass(float mass); // std::invalid_argument unless positive
    bool UseAutoMass() const { return _useAutoMass; }
    void SetUseAutoMass(bool autoMass);
    float LinearDrag() const { return _linearDrag; }
    void SetLinearDrag(float drag); // drags: std::invalid_argument when negative
    float AngularDrag() const { return _angularDrag; }
    void SetAngularDrag(float drag);
    bool FreezeRotation() const { return _freezeRotation; }
    void SetFreezeRotation(bool freeze);

    // The body's pose as of the last physics step or sync (out of the simulation: as it left it). A transform
    // that is not finite is not taken in (an error in the log); the body stays where it was.
    Vector2 Position() const;
    float Rotation() const;
    // Moves the body to the pose during the next step, pushing what is in the way (meant for kinematic
    // bodies); its velocity is the same afterwards.
    void MovePosition(Vector2 position);
    void MoveRotation(float degrees);

    // A force acts during the next step; an impulse changes the velocity at once. Both only move
    // simulated dynamic bodies.
    void AddForce(Vector2 force);
    void AddImpulse(Vector2 impulse);
    void AddTorque(float torque);

    bool IsAwake() const;
    void WakeUp();

protected:
    void OnEnable() final;
    void OnDisable() final;
    void OnDestroy() final;

private:
    friend class Collider2D;
    friend class PhysicsWorld;
    friend class SpringJoint2D;

    b2Body* EnsureBody(); // made in the world of the object's scene; null when there is none
    void DestroyBody();
    void ForgetWorld(); // the world went away with its scene
    void ApplyEnabled();
    bool InSimulation() const { return _active && _simulated; }
    bool CanBePushed() const;
    void UpdateMass();
    // Takes in a move made by code; false when the pose could not be taken in (it is tried again).
    bool SyncFromTransform();
    void BeginMove(float dt); // MovePosition and MoveRotation for the coming step
    void SyncToTransform();   // after a step
    // A body whose every fixture is a trigger circle about its origin, that turns at no speed and holds no
    // joint, feels no change of its angle: a turn made by code then waits in _bodyAngle instead of
    // re-inserting its fixtures in the broad phase. Anything that could feel the angle takes it in first.
    bool IgnoresItsAngle() const;
    void TakeInHeldAngle();
    float BodyAngle() const;
    bool InWrongWorld() const;
    void MoveToWorldOfScene();

    RigidbodyType2D _type = RigidbodyType2D::DYNAMIC;
    bool _simulated = true;
    Vector2 _velocity;
    float _angularVelocity = 0;
    float _gravityScale = 1;
    float _mass = 1;
    bool _useAutoMass = false;
    float _linearDrag = 0;
    float _angularDrag = 0.05f;
    bool _freezeRotation = false;

    std::optional<Vector2> _movePosition;
    std::optional<float> _moveRotation;
    bool _moving = false;
    Vector2 _velocityBeforeMove;
    float _angularVelocityBeforeMove = 0;

    bool _active = false; // between OnEnable and OnDisable
    bool _dying = false;
    PhysicsWorld* _world = nullptr;
    uint64_t _joined = 0; // when it joined its world
    b2Body* _body = nullptr;
    std::vector<Collider2D*> _colliders;
    std::vector<bool> _inStep; // SyncToTransform's notes of which colliders were in step with their transforms
    Vector3 _syncedPosition;   // the transform as last synced
    float _syncedRotation = 0;
    uint64_t _syncedChange = 0; // its Transform::WorldChange
    Vector2 _bodyPosition;      // the body as last synced
    float _bodyAngle = 0;
    bool _angleHeld = false; // Box2D's body still stands at _heldAngle while the object turned to _bodyAngle
    float _heldAngle = 0;
};

} // namespace engine
