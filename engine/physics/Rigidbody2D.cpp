/*
 * Ties a component to a Box2D body and carries poses both ways. Setters store their value in
 * fields and pass it on when there is a body, so one made later, or made anew in another world,
 * starts from the same state. SyncFromTransform takes in poses set by code, BeginMove turns move
 * requests into velocities for one step, and SyncToTransform undoes those and writes the result
 * back. Change stamps keep the two directions from answering each other. Angles are degrees
 * outside and radians in Box2D.
 */
#include "engine/physics/Rigidbody2D.h"

#include <stdexcept>

#include <box2d/box2d.h>

#include "engine/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

b2BodyType ToBox2D(RigidbodyType2D type) {
    switch (type) {
    case RigidbodyType2D::KINEMATIC: return b2_kinematicBody;
    case RigidbodyType2D::STATIC: return b2_staticBody;
    default: return b2_dynamicBody;
    }
}

} // namespace

Rigidbody2D::~Rigidbody2D() { DestroyBody(); }

// Gives null for a component that is dying or has no object or scene, so callers test the result.
b2Body* Rigidbody2D::EnsureBody() {
    if (_body) return _body;
    if (_dying || IsDestroyed() || !GetGameObject()) return nullptr;
    auto* world = PhysicsModule::Get().WorldOf(Owner().GetScene());
    if (!world) return nullptr;
    auto& transform = GetTransform();
    _syncedPosition = transform.Position();
    _syncedRotation = transform.Rotation();
    _syncedChange = transform.WorldChange();
    b2BodyDef def;
    def.type = ToBox2D(_type);
    if (PhysicsWorld::UsablePose(_syncedPosition, _syncedRotation, Owner())) {
        def.position = {_syncedPosition.x, _syncedPosition.y};
        def.angle = _syncedRotation * DEG_TO_RAD;
    }
    def.linearVelocity = {_velocity.x, _velocity.y};
    def.angularVelocity = _angularVelocity * DEG_TO_RAD;
    def.linearDamping = _linearDrag;
    def.angularDamping = _angularDrag;
    def.gravityScale = _gravityScale;
    def.fixedRotation = _freezeRotation;
    def.enabled = _active && _simulated;
    _body = world->Box2D().CreateBody(&def);
    _world = world;
    _bodyPosition = {def.position.x, def.position.y};
    _bodyAngle = def.angle;
    _angleHeld = false;
    world->Add(this);
    UpdateMass();
    return _body;
}

void Rigidbody2D::DestroyBody() {
    if (!_body) return;
    // The velocities are read back into the fields, so a body created later goes on with them.
    _velocity = Velocity();
    _angularVelocity = AngularVelocity();
    // The loop walks a copy, so detaching may change the list, and it runs while the body still
    // exists.
    for (auto* collider : std::vector(_colliders)) collider->Detach();
    _world->Box2D().DestroyBody(_body);
    _world->Remove(this);
    _body = nullptr;
    _world = nullptr;
}

// Called by the world's destructor, where the bodies go down with the Box2D world. With the
// pointers null, a later DestroyBody does nothing.
void Rigidbody2D::ForgetWorld() {
    _body = nullptr;
    _world = nullptr;
    _colliders.clear();
}

void Rigidbody2D::OnEnable() {
    // Set before EnsureBody, which reads it to decide whether the new body starts enabled.
    _active = true;
    if (!EnsureBody()) return;
    ApplyEnabled();
    // Colliders below that a static body or a body further up carried until now.
    for (auto* collider : Owner().GetComponentsInChildren<Collider2D>())
        if (collider->_attached && collider->_rigidbody != this && collider->FindCarrier() == this)
            collider->Reattach();
}

void Rigidbody2D::OnDisable() {
    _active = false;
    ApplyEnabled();
}

void Rigidbody2D::OnDestroy() {
    // From here on EnsureBody refuses to make another body, so attaching the colliders again
    // cannot bring this one back.
    _dying = true;
    auto carried = _colliders;
    DestroyBody();
    for (auto* collider : carried) collider->Attach(); // to a body further up, or static
}

void Rigidbody2D::ApplyEnabled() {
    if (!_body) return;
    _world->NoteBroadPhaseChange();
    // Back in the simulation: what code moved meanwhile is taken in by the world's next sync.
    if (InSimulation() && !_body->IsEnabled()) _world->NoteMemberBack();
    _body->SetEnabled(InSimulation());
    _world->NoteSimulated(this);
}

void Rigidbody2D::UpdateMass() {
    if (!_body || _type != RigidbodyType2D::DYNAMIC) return;
    _body->ResetMassData(); // from the colliders at density 1
    if (_useAutoMass) return;
    b2MassData data;
    _body->GetMassData(&data);
    // The inertia is scaled along with the mass: colliders weighing 2 with a _mass of 6 give a
    // scale of 3, so an inertia of 0.5 becomes 1.5.
    float scale = data.mass > 0 ? _mass / data.mass : 0;
    data.mass = _mass;
    data.I *= scale;
    _body->SetMassData(&data);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    _type = type;
    if (!_body) return;
    _world->NoteBroadPhaseChange();
    _body->SetType(ToBox2D(type));
    // Box2D recomputes the mass from the fixtures when the type changes, so a mass set by code has
    // to be put back.
    UpdateMass();
}

void Rigidbody2D::SetSimulated(bool simulated) {
    _simulated = simulated;
    ApplyEnabled();
}

Vector2 Rigidbody2D::Velocity() const {
    if (!_body) return _velocity;
    auto v = _body->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(Vector2 velocity) {
    _velocity = velocity;
    if (_body) _body->SetLinearVelocity({velocity.x, velocity.y});
}

float Rigidbody2D::AngularVelocity() const {
    return _body ? _body->GetAngularVelocity() / DEG_TO_RAD : _angularVelocity;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    _angularVelocity = _freezeRotation ? 0 : degreesPerSecond;
    if (!_body) return;
    // Box2D must have the true angle before the body starts to turn.
    TakeInHeldAngle();
    _body->SetAngularVelocity(_angularVelocity * DEG_TO_RAD);
}

void Rigidbody2D::SetGravityScale(float scale) {
    _gravityScale = scale;
    if (_body) _body->SetGravityScale(scale);
}

float Rigidbody2D::Mass() const { return _useAutoMass && _body ? _body->GetMass() : _mass; }

void Rigidbody2D::SetMass(float mass) {
    // Written as a negation so that NaN is refused too, and thrown before the field changes.
    if (!(mass > 0)) throw std::invalid_argument("Rigidbody2D mass must be positive, got " + std::to_string(mass));
    _mass = mass;
    UpdateMass();
}

void Rigidbody2D::SetUseAutoMass(bool autoMass) {
    _useAutoMass = autoMass;
    UpdateMass();
}

void Rigidbody2D::SetLinearDrag(float drag) {
    if (!(drag >= 0))
        throw std::invalid_argument("Rigidbody2D linear drag must not be negative, got " + std::to_string(drag));
    _linearDrag = drag;
    if (_body) _body->SetLinearDamping(drag);
}

void Rigidbody2D::SetAngularDrag(float drag) {
    if (!(drag >= 0))
        throw std::invalid_argument("Rigidbody2D angular drag must not be negative, got " + std::to_string(drag));
    _angularDrag = drag;
    if (_body) _body->SetAngularDamping(drag);
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
    _freezeRotation = freeze;
    if (!_body) return;
    _body->SetFixedRotation(freeze);
    // Fixing the rotation makes Box2D reset the mass as well.
    UpdateMass();
}

Vector2 Rigidbody2D::Position() const {
    if (!_body) return GetTransform().Position().XY();
    auto p = _body->GetPosition();
    return {p.x, p.y};
}

float Rigidbody2D::Rotation() const { return _body ? BodyAngle() / DEG_TO_RAD : GetTransform().Rotation(); }

void Rigidbody2D::MovePosition(Vector2 position) {
    // The last target set before a step counts. Without a world it waits in the field until
    // PhysicsWorld::Add queues it.
    _movePosition = position;
    if (_world) _world->NoteMove(this);
}

void Rigidbody2D::MoveRotation(float degrees) {
    _moveRotation = degrees;
    if (_world) _world->NoteMove(this);
}

bool Rigidbody2D::CanBePushed() const { return _body && _type == RigidbodyType2D::DYNAMIC && _active && _simulated; }

void Rigidbody2D::AddForce(Vector2 force) {
    if (CanBePushed()) _body->ApplyForceToCenter({force.x, force.y}, true);
}

void Rigidbody2D::AddImpulse(Vector2 impulse) {
    if (CanBePushed()) _body->ApplyLinearImpulseToCenter({impulse.x, impulse.y}, true);
}

void Rigidbody2D::AddTorque(float torque) {
    if (!CanBePushed()) return;
    TakeInHeldAngle();
    _body->ApplyTorque(torque, true);
}

bool Rigidbody2D::IsAwake() const { return _body && _body->IsAwake(); }

void Rigidbody2D::WakeUp() {
    if (_body) _body->SetAwake(true);
}

bool Rigidbody2D::InWrongWorld() const { return _body && GetGameObject() && Owner().GetScene() != _world->GetScene(); }

void Rigidbody2D::MoveToWorldOfScene() {
    // Read before the body goes and put back at the end, since a new Box2D body starts awake.
    bool awake = IsAwake();
    auto carried = _colliders;
    DestroyBody();
    if (!EnsureBody()) return;
    for (auto* collider : carried) collider->Attach();
    _body->SetAwake(awake);
}

bool Rigidbody2D::SyncFromTransform() {
    // A body out of the simulation waits (most bodies of a battle are droplets resting in their spawners).
    if (!_body || !InSimulation()) return true;
    auto& transform = GetTransform();
    const uint64_t change = transform.WorldChange();
    if (change == _syncedChange) return true;
    Vector3 position = transform.Position();
    float rotation = transform.Rotation();
    // A new stamp with the same x, y and rotation, as after a change of z alone, needs no work in
    // Box2D.
    if (position.x == _syncedPosition.x && position.y == _syncedPosition.y && rotation == _syncedRotation) {
        _syncedChange = change;
        return true;
    }
    // Leaves before anything is stored, so the world's next sync tries the pose again.
    if (!PhysicsWorld::UsablePose(position, rotation, Owner())) return false;
    const bool onlyTurned = position.x == _syncedPosition.x && position.y == _syncedPosition.y;
    _syncedPosition = position;
    _syncedRotation = rotation;
    _syncedChange = change;
    _bodyPosition = position.XY();
    _bodyAngle = rotation * DEG_TO_RAD;
    PhysicsWorld::WakeAround(_body);
    _world->NoteBroadPhaseChange();
    // A turn that cannot alter any contact is kept in _bodyAngle alone and SetTransform is spared.
    // _heldAngle remembers the angle that Box2D really has.
    if (onlyTurned && IgnoresItsAngle()) {
        if (!_angleHeld) _heldAngle = _body->GetAngle();
        _angleHeld = true;
        return true;
    }
    _angleHeld = false;
    _body->SetTransform({position.x, position.y}, _bodyAngle);
    return true;
}

// A circle sensor centred on the body's origin covers the same area at any angle, so its turns
// need not reach Box2D. A spin, a joint or a pending rotation makes the angle matter. A body
// without fixtures passes too.
bool Rigidbody2D::IgnoresItsAngle() const {
    if (_body->GetAngularVelocity() != 0 || _body->GetJointList() || _moveRotation) return false;
    for (const b2Fixture* fixture = _body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        if (!fixture->IsSensor() || fixture->GetType() != b2Shape::e_circle) return false;
        const auto& center = static_cast<const b2CircleShape*>(fixture->GetShape())->m_p;
        if (center.x != 0 || center.y != 0) return false;
    }
    return true;
}

float Rigidbody2D::BodyAngle() const { return _angleHeld ? _bodyAngle : _body->GetAngle(); }

void Rigidbody2D::TakeInHeldAngle() {
    if (!_angleHeld) return;
    _angleHeld = false;
    _body->SetTransform(_body->GetPosition(), _bodyAngle);
}

void Rigidbody2D::BeginMove(float dt) {
    if (!_movePosition && !_moveRotation) return;
    if (_type != RigidbodyType2D::STATIC && _body->IsEnabled() && dt > 0) {
        _moving = true;
        _velocityBeforeMove = Velocity();
        _angularVelocityBeforeMove = _body->GetAngularVelocity();
        if (_movePosition) {
            // The velocity that covers the way in one step: from x 2 to 2.5 with a dt of 0.02 it
            // is 25.
            Vector2 d = (*_movePosition - Position()) / dt;
            _body->SetLinearVelocity({d.x, d.y});
        }
        if (_moveRotation) {
            TakeInHeldAngle();
            _body->SetAngularVelocity((*_moveRotation * DEG_TO_RAD - _body->GetAngle()) / dt);
        }
    }
    // Cleared even when the body is static or disabled, so an old target is not carried out later.
    _movePosition.reset();
    _moveRotation.reset();
}

void Rigidbody2D::SyncToTransform() {
    // A body out of the simulation did not move in the step (BeginMove leaves it alone too): most bodies of a
    // battle are droplets waiting in their spawners, and reading their Box2D bodies cost a cache miss each.
    if (!_moving && !InSimulation()) return;
    if (_moving) {
        _moving = false;
        // Puts back the velocities from before the move, or the body would go on at the move's
        // speed.
        _body->SetLinearVelocity({_velocityBeforeMove.x, _velocityBeforeMove.y});
        _body->SetAngularVelocity(_angularVelocityBeforeMove);
    }
    auto p = _body->GetPosition();
    float angle = _body->GetAngle();
    // While the angle is held, Box2D still reports the old one; taking that as a result would turn
    // the object back.
    if (_angleHeld) {
        if (angle == _heldAngle) angle = _bodyAngle; // the step left it unturned
        else _angleHeld = false;
    }
    // The comparison is exact: a body that did not move writes no transform, so its change stamp
    // stays.
    if (p.x == _bodyPosition.x && p.y == _bodyPosition.y && angle == _bodyAngle) return;
    auto& transform = GetTransform();
    // Moving the body's own object carries its colliders rigidly: those that were in step stay so.
    _inStep.clear();
    for (auto* collider : _colliders)
        _inStep.push_back(collider->_syncedChange == collider->GetTransform().WorldChange());
    if (p.x != _bodyPosition.x || p.y != _bodyPosition.y) transform.SetPosition({p.x, p.y, transform.Position().z});
    if (angle != _bodyAngle) transform.SetRotation(angle / DEG_TO_RAD);
    _bodyPosition = {p.x, p.y};
    _bodyAngle = angle;
    // The pose is read back from the transform, so that the next SyncFromTransform does not take
    // the step's result for a change made by code.
    _syncedPosition = transform.Position();
    _syncedRotation = transform.Rotation();
    _syncedChange = transform.WorldChange();
    // Colliders that were in step get the new stamp; the others keep their old one, so their
    // pending change is still seen by a sync.
    for (size_t i = 0; i < _colliders.size(); ++i)
        if (_inStep[i]) _colliders[i]->_syncedChange = _colliders[i]->GetTransform().WorldChange();
}

} // namespace engine
