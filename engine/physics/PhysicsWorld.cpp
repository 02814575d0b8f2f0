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
    if (!fixture->GetBody()->IsEnabled()) return;
    struct Waker : b2QueryCallback {
        bool ReportFixture(b2Fixture* other) override {
            if (other->GetBody()->GetType() != b2_staticBody) other->GetBody()->SetAwake(true);
            return true;
        }
    } waker;
    _world->QueryAABB(&waker, fixture->GetAABB(0));
}

bool PhysicsWorld::LayerFilter::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    return _layers.Collide(ColliderOf(a)->_layer, ColliderOf(b)->_layer);
}

void PhysicsWorld::SetGravity(Vector2 gravity) { _world->SetGravity({gravity.x, gravity.y}); }

void PhysicsWorld::Add(Rigidbody2D* body) {
    _bodies.push_back(body);
    _membersChanged = true;
}
void PhysicsWorld::Remove(Rigidbody2D* body) {
    std::erase(_bodies, body);
    _membersChanged = true;
}
void PhysicsWorld::Add(Collider2D* collider) {
    _colliders.push_back(collider);
    _membersChanged = true;
}
void PhysicsWorld::Remove(Collider2D* collider) {
    std::erase(_colliders, collider);
    _membersChanged = true;
}
void PhysicsWorld::Add(SpringJoint2D* joint) { _joints.push_back(joint); }
void PhysicsWorld::Remove(SpringJoint2D* joint) { std::erase(_joints, joint); }

b2Body* PhysicsWorld::Ground() {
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
    const uint64_t hierarchy = GameObject::HierarchyChange();
    if (!_membersChanged && transforms == _syncedTransforms && hierarchy == _syncedHierarchy) return;
    _membersChanged = false;
    // Syncing may move bodies and colliders to other worlds or bodies: walk copies (kept between syncs, so a
    // sync allocates nothing once they are large enough; a sync within a sync makes its own).
    std::vector<Rigidbody2D*> ownBodies;
    std::vector<Collider2D*> ownColliders;
    const bool nested = _syncing;
    _syncing = true;
    auto& bodies = nested ? ownBodies : _syncBodies;
    auto& colliders = nested ? ownColliders : _syncColliders;
    bodies.assign(_bodies.begin(), _bodies.end());
    colliders.assign(_colliders.begin(), _colliders.end());
    std::vector<Rigidbody2D*> leaving;
    bool whole = true;
    // An object changes scene only with a change of the hierarchy.
    const bool sceneChecks = hierarchy != _syncedHierarchy;
    for (auto* body : bodies) {
        if (sceneChecks && body->InWrongWorld()) leaving.push_back(body);
        else whole &= body->SyncFromTransform();
    }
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
    return std::all_of(_bodies.begin(), _bodies.end(),
                       [](const Rigidbody2D* body) { return body->BodyType() == RigidbodyType2D::STATIC; });
}

void PhysicsWorld::Step(float dt) {
    SyncTransforms();
    for (auto* body : _bodies) body->BeginMove(dt);
    for (auto* joint : _joints) joint->Link();
    if (_broadPhaseChanged || dt != _lastStepDt || !OnlyStaticBodies()) {
        _broadPhaseChanged = false;
        _lastStepDt = dt;
        _world->Step(dt, VELOCITY_ITERATIONS, POSITION_ITERATIONS);
    }
    for (auto* body : _bodies) body->SyncToTransform();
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
            hit = {collider, {point.x, point.y}, {normal.x, normal.y}, fraction};
            return fraction; // only nearer hits from now on
        }
    } ray(layerMask);
    if (Vector2::Distance(from, to) > 0) _world->RayCast(&ray, {from.x, from.y}, {to.x, to.y});
    return ray.hit;
}

} // namespace engine
