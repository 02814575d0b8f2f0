/*
 * Keeps a collider's Box2D fixtures in step with its object's transform, carrier, layer and
 * settings. Attach takes the nearest live Rigidbody2D or makes a static body, then CreateFixtures
 * maps the derived class's shapes into that body's frame; Detach undoes both. Setters rebuild the
 * fixtures through ShapeChanged, which does nothing while detached. SyncFromTransform uses change
 * counters to skip unmoved colliders. While attached, exactly one of _rigidbody and _staticBody is
 * set, which CarrierBody relies on.
 */
#include "engine/physics/Collider2D.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include "engine/GameObject.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PolygonDecomposition.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {
namespace {

constexpr float MIN_RADIUS = 0.5f * b2_linearSlop;

bool Finite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// Box2D merges points closer than half its slop and cannot take a polygon of no area.
bool UsablePolygon(const std::vector<Vector2>& points) {
    if (points.size() < 3 || points.size() > MAX_POLYGON_VERTICES) return false;
    if (!std::all_of(points.begin(), points.end(), Finite)) return false;
    for (size_t i = 0; i < points.size(); ++i)
        for (size_t j = i + 1; j < points.size(); ++j)
            if (Vector2::Distance(points[i], points[j]) <= 0.5f * b2_linearSlop) return false;
    return std::fabs(SignedArea2(points)) > 1e-6f;
}

Vector2 Rotate(Vector2 v, float cos, float sin) { return {v.x * cos - v.y * sin, v.x * sin + v.y * cos}; }

} // namespace

Collider2D::~Collider2D() { Detach(); }

void Collider2D::OnEnable() {
    _active = true;
    Attach();
}

void Collider2D::OnDisable() {
    _active = false;
    Detach();
}

void Collider2D::SetOffset(Vector2 offset) {
    _offset = offset;
    ShapeChanged();
}

void Collider2D::SetIsTrigger(bool isTrigger) {
    if (_isTrigger == isTrigger) return;
    _isTrigger = isTrigger;
    ShapeChanged();
}

void Collider2D::SetMaterial(PhysicsMaterial2D material) {
    // Written as !(x >= 0) so that NaN is rejected too; x < 0 would let it through.
    if (!(material.friction >= 0) || !(material.bounciness >= 0))
        throw std::invalid_argument("PhysicsMaterial2D friction and bounciness must not be negative");
    _material = material;
    ShapeChanged();
}

void Collider2D::ShapeChanged() {
    if (!_attached) return;
    DestroyFixtures();
    CreateFixtures();
}

// Starts at the collider's own object and walks up, so the nearest body wins; one that is
// destroyed or _dying is passed over for one further up.
Rigidbody2D* Collider2D::FindCarrier() const {
    for (const GameObject* o = GetGameObject(); o; o = o->Parent())
        for (const auto& component : o->Components())
            if (auto* body = dynamic_cast<Rigidbody2D*>(component.get()); body && !body->IsDestroyed() && !body->_dying)
                return body;
    return nullptr;
}

b2Body* Collider2D::CarrierBody() const { return _rigidbody ? _rigidbody->_body : _staticBody; }

void Collider2D::Attach() {
    if (_attached || !_active || IsDestroyed() || !GetGameObject()) return;
    _rigidbody = FindCarrier();
    if (_rigidbody) {
        // A carrier that yields no body leaves the collider detached rather than static; clearing
        // _rigidbody keeps AttachedRigidbody empty.
        if (!_rigidbody->EnsureBody()) {
            _rigidbody = nullptr;
            return;
        }
        _world = _rigidbody->_world;
        _rigidbody->_colliders.push_back(this);
    } else {
        _world = PhysicsModule::Get().WorldOf(Owner().GetScene());
        if (!_world) return;
        _syncedPosition = GetTransform().Position();
        _syncedRotation = GetTransform().Rotation();
        b2BodyDef def;
        // With an unusable pose the body starts at Box2D's default, the origin without a turn,
        // until SyncFromTransform takes in a later usable one.
        if (PhysicsWorld::UsablePose(_syncedPosition, _syncedRotation, Owner())) {
            def.position = {_syncedPosition.x, _syncedPosition.y};
            def.angle = _syncedRotation * DEG_TO_RAD;
        }
        _staticBody = _world->Box2D().CreateBody(&def);
    }
    _attached = true;
    _layer = Owner().Layer();
    _world->Add(this);
    CreateFixtures();
    NoteSynced();
}

// The order matters: fixtures go while CarrierBody still finds their body, the static body goes
// while _world is still set, and the pointers are cleared last.
void Collider2D::Detach() {
    if (!_attached) return;
    DestroyFixtures();
    if (_rigidbody) std::erase(_rigidbody->_colliders, this);
    if (_staticBody) _world->Box2D().DestroyBody(_staticBody);
    _world->Remove(this);
    _world = nullptr;
    _rigidbody = nullptr;
    _staticBody = nullptr;
    _attached = false;
}

void Collider2D::Reattach() {
    Detach();
    Attach();
}

// Unlike Detach, makes no Box2D call and leaves the lists of the world and the body alone; it
// drops only this side's pointers.
void Collider2D::ForgetWorld() {
    _fixtures.clear();
    _world = nullptr;
    _rigidbody = nullptr;
    _staticBody = nullptr;
    _attached = false;
}

// The relative angle turns the axes, the carrier's negated angle turns the offset. With a carrier
// at 90 degrees and the collider one unit above it in the world, the origin becomes (1, 0). A
// static collider is its own carrier, which leaves just the scale.
Affine2 Collider2D::ToCarrierFrame() const {
    const Transform& own = GetTransform();
    const Transform& carrier = _rigidbody ? _rigidbody->GetTransform() : own;
    // The axes come from the world scale and the rotation relative to the carrier, not from
    // differencing transformed points, so that a collider's size carries no rounding of its position.
    Vector3 scale = own.LossyScale();
    float relative = (own.Rotation() - carrier.Rotation()) * DEG_TO_RAD;
    float relCos = std::cos(relative), relSin = std::sin(relative);
    Vector2 axisX{scale.x * relCos, scale.x * relSin};
    Vector2 axisY{-scale.y * relSin, scale.y * relCos};
    float angle = -carrier.Rotation() * DEG_TO_RAD;
    Vector2 offset = (own.Position() - carrier.Position()).XY();
    return {Rotate(offset, std::cos(angle), std::sin(angle)), axisX, axisY};
}

void Collider2D::CreateFixtures() {
    if (_rigidbody) _rigidbody->TakeInHeldAngle(); // the new fixtures may feel the angle
    b2Body* body = CarrierBody();
    _toBody = ToCarrierFrame();
    std::vector<ColliderShape> shapes;
    BuildShapes(_toBody, shapes);
    b2FixtureDef def;
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    def.friction = _material.friction;
    def.restitution = _material.bounciness;
    def.density = 1;
    def.isSensor = _isTrigger;
    for (const auto& shape : shapes) {
        if (shape.points.empty()) {
            // A NaN radius fails this test as well. A skipped shape leaves the collider attached,
            // with fewer fixtures or none.
            if (!(shape.radius >= MIN_RADIUS && std::isfinite(shape.radius) && Finite(shape.center))) continue;
            b2CircleShape circle;
            circle.m_p = {shape.center.x, shape.center.y};
            circle.m_radius = shape.radius;
            def.shape = &circle;
            _fixtures.push_back(body->CreateFixture(&def));
        } else {
            if (!UsablePolygon(shape.points)) continue;
            std::vector<b2Vec2> points;
            for (auto p : shape.points) points.push_back({p.x, p.y});
            b2PolygonShape polygon;
            polygon.Set(points.data(), static_cast<int32>(points.size()));
            def.shape = &polygon;
            _fixtures.push_back(body->CreateFixture(&def));
        }
    }
    _world->NoteBroadPhaseChange();
    if (_rigidbody) _rigidbody->UpdateMass();
    if (body->GetType() != b2_staticBody) body->SetAwake(true);
    for (auto* fixture : _fixtures) _world->WakeNear(fixture);
}

void Collider2D::DestroyFixtures() {
    b2Body* body = CarrierBody();
    // Destroying a fixture can end contacts and so call the contact listener; the list is emptied
    // first so that nothing called then finds a dying fixture in it.
    auto fixtures = std::move(_fixtures);
    _fixtures.clear(); // Box2D wakes what was touching them
    for (auto* fixture : fixtures) body->DestroyFixture(fixture);
    if (_rigidbody) _rigidbody->UpdateMass();
}

// b2Fixture::Refilter flags existing contacts for filtering and touches the proxies, so pairs
// refused under the old layer are tried again without rebuilding fixtures.
void Collider2D::Refilter() {
    if (_fixtures.empty()) return;
    _world->NoteBroadPhaseChange();
    PhysicsWorld::WakeAround(CarrierBody());
    for (auto* fixture : _fixtures) fixture->Refilter();
}

void Collider2D::NoteSynced() {
    _syncedChange = GetTransform().WorldChange();
    _checkedHierarchy = GameObject::HierarchyChange();
}

// Goes from cheap checks to costly ones: the hierarchy counter, the transform counter, then pose
// and frame. True also covers having nothing to do; false leaves _syncedChange old, so the next
// call tries the pose again.
bool Collider2D::SyncFromTransform() {
    if (!_attached) return true;
    const uint64_t hierarchy = GameObject::HierarchyChange();
    if (hierarchy != _checkedHierarchy) {
        // A live body on the collider's own object stays its carrier (its end reattaches the collider).
        const bool ownBody = _rigidbody && _rigidbody->GetGameObject() == GetGameObject() &&
                             !_rigidbody->IsDestroyed() && !_rigidbody->_dying;
        bool carrierChanged = !ownBody && FindCarrier() != _rigidbody;
        // Only a static collider needs the scene check, as its body was made in the world of its
        // own scene.
        bool sceneChanged = !_rigidbody && Owner().GetScene() != _world->GetScene();
        if (carrierChanged || sceneChanged) {
            Reattach();
            return true;
        }
        if (Owner().Layer() != _layer) {
            _layer = Owner().Layer();
            Refilter();
        }
        _checkedHierarchy = hierarchy;
    }
    if (_rigidbody && !_rigidbody->InSimulation()) return true; // taken in when its body comes back
    const uint64_t change = GetTransform().WorldChange();
    if (change == _syncedChange) return true;
    bool usable = true;
    if (_staticBody) {
        Vector3 position = GetTransform().Position();
        float rotation = GetTransform().Rotation();
        // Compares only what the static body holds, so a change of z alone leaves it and its
        // neighbours undisturbed.
        bool moved = position.x != _syncedPosition.x || position.y != _syncedPosition.y || rotation != _syncedRotation;
        usable = !moved || PhysicsWorld::UsablePose(position, rotation, Owner());
        if (moved && usable) {
            _syncedPosition = position;
            _syncedRotation = rotation;
            // Waking is done twice: around the body before it moves, while its old neighbours are
            // still in reach, and near each fixture at the new place.
            PhysicsWorld::WakeAround(_staticBody);
            _world->NoteBroadPhaseChange();
            _staticBody->SetTransform({position.x, position.y}, rotation * DEG_TO_RAD);
            for (auto* fixture : _fixtures) _world->WakeNear(fixture);
        }
    }
    // On its body's own object (at a finite pose) a collider sits at the body's origin, turned as the body is: its
    // frame there is its scale along the axes, found without working out any turn.
    const Transform& own = GetTransform();
    const bool onBodysObject = _rigidbody && _rigidbody->GetGameObject() == GetGameObject() &&
                               std::isfinite(own.Rotation()) && std::isfinite(own.Position().x) &&
                               std::isfinite(own.Position().y);
    Affine2 frame;
    if (onBodysObject) {
        const Vector3 scale = own.LossyScale();
        // A scale of (2, 3) gives the axes (2, 0) and (0, 3). The products with 0.0f match
        // ToCarrierFrame at no relative turn, so an infinite scale gives NaN in both.
        frame = {{0, 0}, {scale.x, scale.x * 0.0f}, {-scale.y * 0.0f, scale.y}};
    } else {
        frame = ToCarrierFrame();
    }
    // _toBody stays the frame last built from, so small drifts add up until they pass the
    // tolerance. A static collider that only moves keeps its frame and needs no rebuild.
    if (!frame.NearlyEquals(_toBody)) ShapeChanged();
    if (usable) _syncedChange = change;
    return usable;
}

Vector2 Collider2D::ClosestPoint(Vector2 position) const {
    if (_fixtures.empty()) return position;
    b2Vec2 point{position.x, position.y};
    b2DistanceInput input;
    input.proxyB.Set(&point, 1, 0);
    input.transformA = CarrierBody()->GetTransform();
    input.transformB.SetIdentity();
    // Distances then count from the surface: a circle of radius 0.5 whose centre is 2 away gives
    // 1.5.
    input.useRadii = true;
    float best = -1;
    Vector2 closest = position;
    for (auto* fixture : _fixtures) {
        input.proxyA.Set(fixture->GetShape(), 0);
        b2SimplexCache cache;
        cache.count = 0;
        b2DistanceOutput output;
        b2Distance(&output, &cache, &input);
        if (output.distance <= 0) return position;
        if (best < 0 || output.distance < best) {
            best = output.distance;
            closest = {output.pointA.x, output.pointA.y};
        }
    }
    return closest;
}

} // namespace engine
