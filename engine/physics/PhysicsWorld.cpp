/*
 * Wraps one Box2D world and keeps it in step with the engine's objects. A step takes in
 * transforms, turns move requests into velocities, links joints, runs Box2D, writes the results
 * back to the transforms and then delivers contacts. Bodies and colliders have two lists each, the
 * full one and the live one that a usual step walks, both in joining order. Change counters and
 * flags let a sync or a Box2D step be left out when nothing happened. User data pointers lead from
 * Box2D's fixtures and joints back to the engine's components.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/CollisionLayers.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SpringJoint2D.h"

namespace engine {

PhysicsWorld::PhysicsWorld(Scene* scene, const CollisionLayers& layers, Vector2 gravity)
    : _filter(layers), _world(std::make_unique<b2World>(b2Vec2(gravity.x, gravity.y))), _scene(scene) {
    _world->SetContactFilter(&_filter);
    _world->SetContactListener(&_contacts);
    _world->SetDestructionListener(&_jointListener);
}

// The members drop their pointers first, because clearing the contacts may run destructors that
// would otherwise reach into this world. The listener is taken off beforehand, so Box2D reports
// nothing to a tracker that is being emptied.
PhysicsWorld::~PhysicsWorld() {
    for (auto* body : _bodies) body->ForgetWorld();
    for (auto* collider : _colliders) collider->ForgetWorld();
    for (auto* joint : _joints) joint->ForgetWorld();
    _joints.clear();
    _bodies.clear();
    _colliders.clear();
    _world->SetContactListener(nullptr);
    _contacts.Clear(); // may free objects; none of them is hooked to this world any more
}

Collider2D* PhysicsWorld::ColliderOf(const b2Fixture* fixture) {
    return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(fixture)->GetUserData().pointer);
}

bool PhysicsWorld::UsablePose(Vector3 position, float rotation, const GameObject& owner) {
    // The z value is not checked, for Box2D takes just x, y and the angle.
    if (std::isfinite(position.x) && std::isfinite(position.y) && std::isfinite(rotation)) return true;
    Log::Error("[Physics2D] '" + owner.Path() +
               "' is not at a finite position or rotation; its body stays where it was");
    return false;
}

void PhysicsWorld::WakeAround(b2Body* body) {
    if (body->GetType() != b2_staticBody) body->SetAwake(true);
    for (b2ContactEdge* edge = body->GetContactList(); edge; edge = edge->next)
        if (edge->other->GetType() != b2_staticBody) edge->other->SetAwake(true);
}

void PhysicsWorld::WakeNear(const b2Fixture* fixture) {
    // A disabled body's fixtures have no broad-phase proxies, so there is no box to ask for.
    if (!fixture->GetBody()->IsEnabled()) return;
    struct Waker : b2QueryCallback {
        bool ReportFixture(b2Fixture* other) override {
            if (other->GetBody()->GetType() != b2_staticBody) other->GetBody()->SetAwake(true);
            return true;
        }
    } waker;
    // The query compares with the broad phase's enlarged boxes, so bodies a little way off wake
    // too.
    _world->QueryAABB(&waker, fixture->GetAABB(0));
}

bool PhysicsWorld::LayerFilter::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    // This replaces Box2D's own test of category and mask bits: the layers alone decide here.
    return _layers.Collide(ColliderOf(a)->_layer, ColliderOf(b)->_layer);
}

void PhysicsWorld::SetGravity(Vector2 gravity) { _world->SetGravity({gravity.x, gravity.y}); }

template <class T>
void PhysicsWorld::Place(std::vector<T*>& list, T* member, bool in) {
    // Joining numbers are unique within a world, so the search finds either the member itself or
    // the place where it belongs, and a repeated call changes nothing. With members 2, 5 and 9 in
    // the list, number 7 goes in before 9.
    auto at = std::lower_bound(list.begin(), list.end(), member,
                               [](const T* a, const T* b) { return a->_joined < b->_joined; });
    const bool there = at != list.end() && *at == member;
    if (in && !there) list.insert(at, member);
    else if (!in && there) list.erase(at);
}

bool PhysicsWorld::Live(const Collider2D* collider) {
    return collider->_attached && (!collider->_rigidbody || collider->_rigidbody->InSimulation());
}

void PhysicsWorld::Add(Rigidbody2D* body) {
    // A number higher than those handed out before means that push_back keeps the full list in
    // joining order.
    body->_joined = ++_joins;
    _bodies.push_back(body);
    Place(_liveBodies, body, body->InSimulation());
    // A move asked for before the body had a world, or while it was in its former one, is queued
    // here.
    if (body->_movePosition || body->_moveRotation) NoteMove(body);
    _membersChanged = true;
}
void PhysicsWorld::Remove(Rigidbody2D* body) {
    std::erase(_bodies, body);
    std::erase(_liveBodies, body);
    std::erase(_moves, body);
    _membersChanged = true;
}
void PhysicsWorld::Add(Collider2D* collider) {
    collider->_joined = ++_joins;
    _colliders.push_back(collider);
    Place(_liveColliders, collider, Live(collider));
    _membersChanged = true;
}
void PhysicsWorld::Remove(Collider2D* collider) {
    std::erase(_colliders, collider);
    std::erase(_liveColliders, collider);
    _membersChanged = true;
}

void PhysicsWorld::NoteSimulated(Rigidbody2D* body) {
    Place(_liveBodies, body, body->InSimulation());
    for (auto* collider : body->_colliders) Place(_liveColliders, collider, Live(collider));
}

void PhysicsWorld::NoteMove(Rigidbody2D* body) {
    // The search keeps a body in the list once, even when both a position and a rotation are asked
    // for.
    if (std::find(_moves.begin(), _moves.end(), body) == _moves.end()) _moves.push_back(body);
}
void PhysicsWorld::Add(SpringJoint2D* joint) { _joints.push_back(joint); }
void PhysicsWorld::Remove(SpringJoint2D* joint) { std::erase(_joints, joint); }

b2Body* PhysicsWorld::Ground() {
    // Made on first use from a default definition, which is static and at the origin. It is not in
    // _bodies, so syncs and OnlyStaticBodies pass over it.
    if (!_ground) {
        b2BodyDef def;
        _ground = _world->CreateBody(&def);
    }
    return _ground;
}

void PhysicsWorld::JointListener::SayGoodbye(b2Joint* joint) {
    if (auto* owner = reinterpret_cast<SpringJoint2D*>(joint->GetUserData().pointer)) owner->JointGone();
}

void PhysicsWorld::SyncTransforms() {
    // Nothing to take in while no transform, object or member changed since the last whole sync.
    const uint64_t transforms = Transform::LatestChange();
    // The counters are read before the walk, so a change made while syncing differs from the
    // stored value and brings on another sync.
    const uint64_t hierarchy = GameObject::HierarchyChange();
    if (!_membersChanged && transforms == _syncedTransforms && hierarchy == _syncedHierarchy) return;
    // Syncing may move bodies and colliders to other worlds or bodies: walk copies (kept between syncs, so a
    // sync allocates nothing once they are large enough; a sync within a sync makes its own).
    std::vector<Rigidbody2D*> ownBodies;
    std::vector<Collider2D*> ownColliders;
    const bool nested = _syncing;
    _syncing = true;
    auto& bodies = nested ? ownBodies : _syncBodies;
    auto& colliders = nested ? ownColliders : _syncColliders;
    // Members out of the simulation have nothing to take in until they come back (which marks the members
    // changed), unless the hierarchy changed: a collider may have a new carrier, scene or layer.
    // An object changes scene only with a change of the hierarchy.
    const bool sceneChecks = hierarchy != _syncedHierarchy;
    const bool everyMember = _membersChanged || sceneChecks;
    // Cleared before the walk, so a member that joins or leaves during it sets the flag again.
    _membersChanged = false;
    if (everyMember) {
        bodies.assign(_bodies.begin(), _bodies.end());
        colliders.assign(_colliders.begin(), _colliders.end());
    } else {
        bodies.assign(_liveBodies.begin(), _liveBodies.end());
        colliders.assign(_liveColliders.begin(), _liveColliders.end());
    }
    // Moving a body to another world destroys and remakes it, so these wait until the others are
    // synced.
    std::vector<Rigidbody2D*> leaving;
    bool whole = true;
    for (auto* body : bodies) {
        if (sceneChecks && body->InWrongWorld()) leaving.push_back(body);
        else whole &= body->SyncFromTransform();
    }
    // The &= has no short circuit, so one unusable pose does not keep later members from syncing.
    for (auto* collider : colliders) whole &= collider->SyncFromTransform();
    for (auto* body : leaving) body->MoveToWorldOfScene();
    if (whole) {
        _syncedTransforms = transforms;
        _syncedHierarchy = hierarchy;
    } else {
        _membersChanged = true; // a pose that could not be taken in is tried again
    }
    _syncing = nested;
}

bool PhysicsWorld::OnlyStaticBodies() const {
    // Also true for a world without bodies, such as one with static colliders alone.
    return std::all_of(_bodies.begin(), _bodies.end(),
                       [](const Rigidbody2D* body) { return body->BodyType() == RigidbodyType2D::STATIC; });
}

void PhysicsWorld::Step(float dt) {
    SyncTransforms();
    // Swapping leaves _moves empty before the bodies are handled, and both vectors keep their
    // memory for the next step.
    if (!_moves.empty()) {
        // In joining order, as the broad phase saw them before.
        _moving.swap(_moves);
        std::sort(_moving.begin(), _moving.end(),
                  [](const Rigidbody2D* a, const Rigidbody2D* b) { return a->_joined < b->_joined; });
        for (auto* body : _moving) body->BeginMove(dt);
        _moving.clear();
    }
    for (auto* joint : _joints) joint->Link();
    if (_broadPhaseChanged || dt != _lastStepDt || !OnlyStaticBodies()) {
        _broadPhaseChanged = false;
        _lastStepDt = dt;
        _world->Step(dt, VELOCITY_ITERATIONS, POSITION_ITERATIONS);
    }
    for (auto* body : _liveBodies) body->SyncToTransform(); // only a body in the simulation moved
    // Contacts go out last, so handlers see transforms that match the finished step, and one may
    // even unload this scene.
    _contacts.Deliver();
}

void PhysicsWorld::Refilter(int layerA, int layerB) {
    for (auto* collider : _colliders)
        if (collider->_layer == layerA || collider->_layer == layerB) collider->Refilter();
}

void PhysicsWorld::Overlap(const b2Shape& shape, const b2Transform& at, int layerMask,
                           const std::function<bool(Collider2D*)>& visit) {
    struct Query : b2QueryCallback {
        const b2Shape& shape;
        const b2Transform& at;
        int mask;
        const std::function<bool(Collider2D*)>& visit;
        // The colliders met so far (a collider of several pieces is reported once): the first few inline.
        std::array<Collider2D*, 16> near{};
        size_t nearCount = 0;
        std::vector<Collider2D*> more;
        bool Seen(Collider2D* c) const {
            return std::find(near.begin(), near.begin() + nearCount, c) != near.begin() + nearCount ||
                   std::find(more.begin(), more.end(), c) != more.end();
        }
        void Note(Collider2D* c) {
            if (nearCount < near.size()) near[nearCount++] = c;
            else more.push_back(c);
        }
        Query(const b2Shape& s, const b2Transform& t, int m, const std::function<bool(Collider2D*)>& v)
            : shape(s), at(t), mask(m), visit(v) {}
        bool ReportFixture(b2Fixture* fixture) override {
            auto* collider = ColliderOf(fixture);
            if (!LayerMask::Contains(mask, collider->Owner().Layer())) return true;
            if (Seen(collider)) return true;
            // Box2D's query compares boxes only, so the true shapes are tested here. A piece that
            // fails is not noted, since another piece of the same collider may still overlap.
            if (!b2TestOverlap(fixture->GetShape(), 0, &shape, 0, fixture->GetBody()->GetTransform(), at)) return true;
            Note(collider);
            return visit(collider);
        }
    } query(shape, at, layerMask, visit);
    b2AABB box;
    shape.ComputeAABB(&box, at, 0);
    _world->QueryAABB(&query, box);
}

PhysicsWorld::RayHit PhysicsWorld::Raycast(Vector2 from, Vector2 to, int layerMask) {
    struct Ray : b2RayCastCallback {
        int mask;
        RayHit hit;
        explicit Ray(int m) : mask(m) {}
        float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
            auto* collider = ColliderOf(fixture);
            if (!LayerMask::Contains(mask, collider->Owner().Layer())) return -1; // not there for this ray
            // Fixtures arrive in no set order. As a hit shortens the ray, the last one written is
            // the nearest: hits at 0.8 and then 0.3 leave 0.3, and one at 0.5 is no longer
            // reported.
            hit = {collider, {point.x, point.y}, {normal.x, normal.y}, fraction};
            return fraction; // only nearer hits from now on
        }
    } ray(layerMask);
    // Box2D asserts on a ray without length. For equal points the hit stays empty, with a null
    // collider and a fraction of 1.
    if (Vector2::Distance(from, to) > 0) _world->RayCast(&ray, {from.x, from.y}, {to.x, to.y});
    return ray.hit;
}

} // namespace engine
