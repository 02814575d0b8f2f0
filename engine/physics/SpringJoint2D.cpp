/*
 * Keeps a Box2D distance joint in line with the component's fields. The setters store a value and
 * drop the joint, and Link, run before each step, builds a new one from whatever the fields then
 * hold. _world is set on enabling and is needed to destroy a joint, so code that leaves the world
 * unlinks first.
 */
#include "engine/physics/SpringJoint2D.h"

#include <algorithm>
#include <stdexcept>

#include <box2d/box2d.h>

#include "engine/GameObject.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

SpringJoint2D::~SpringJoint2D() {
    Unlink();
    if (_world) _world->Remove(this);
}

void SpringJoint2D::OnEnable() {
    if (_world) return;
    _world = PhysicsModule::Get().WorldOf(Owner().GetScene());
    if (_world) _world->Add(this);
}

void SpringJoint2D::OnDisable() {
    Unlink();
    if (_world) _world->Remove(this);
    _world = nullptr;
}

// Drops the joint without DestroyJoint, because a Box2D world frees its joints when it is
// destroyed itself.
void SpringJoint2D::ForgetWorld() {
    _joint = nullptr;
    _world = nullptr;
}

void SpringJoint2D::Unlink() {
    if (_joint && _world) _world->Box2D().DestroyJoint(_joint);
    _joint = nullptr;
}

void SpringJoint2D::Relink() {
    Unlink(); // the next step links it with the new settings
}

void SpringJoint2D::SetConnectedBody(Rigidbody2D* body) {
    _connected = body;
    // Tells a null given on purpose, which ties the spring to the world, from a connected body
    // that was destroyed later, which makes Link wait.
    _toWorld = body == nullptr;
    Relink();
}

void SpringJoint2D::SetAnchor(Vector2 anchor) {
    _anchor = anchor;
    Relink();
}

void SpringJoint2D::SetConnectedAnchor(Vector2 anchor) {
    _connectedAnchor = anchor;
    Relink();
}

void SpringJoint2D::SetDistance(float distance) {
    // Written as a negated comparison so that NaN is refused too.
    if (!(distance >= 0)) throw std::invalid_argument("A spring's distance cannot be negative");
    _distance = distance;
    _autoDistance = false;
    Relink();
}

void SpringJoint2D::SetAutoConfigureDistance(bool automatic) {
    // Turning this on makes the next Link overwrite _distance; Link then clears the flag, so it
    // reads false afterwards.
    _autoDistance = automatic;
    Relink();
}

void SpringJoint2D::SetFrequency(float hertz) {
    if (!(hertz >= 0)) throw std::invalid_argument("A spring's frequency cannot be negative");
    _frequency = hertz;
    Relink();
}

void SpringJoint2D::SetDampingRatio(float ratio) {
    if (!(ratio >= 0 && ratio <= 1)) throw std::invalid_argument("A spring's damping ratio must lie between 0 and 1");
    _dampingRatio = ratio;
    Relink();
}

Vector2 SpringJoint2D::AnchorWorld() const {
    if (_joint) {
        // Anchor A is the one on this object's body, since Link passes that body first.
        const b2Vec2 at = _joint->GetAnchorA();
        return {at.x, at.y};
    }
    return GetTransform().TransformPoint({_anchor.x, _anchor.y, 0}).XY();
}

void SpringJoint2D::Link() {
    if (_joint || !_world) return;
    auto* own = GetComponent<Rigidbody2D>();
    if (!own || !own->_body || own->_world != _world) return;
    own->TakeInHeldAngle(); // the anchors turn with the bodies
    b2Body* other = nullptr;
    b2Vec2 otherAnchor{_connectedAnchor.x, _connectedAnchor.y};
    if (!_toWorld) {
        auto* body = _connected.Get();
        if (!body) return; // gone: the joint waits for another
        if (!body->_body || body->_world != _world) return;
        body->TakeInHeldAngle();
        other = body->_body;
        otherAnchor = other->GetWorldPoint(otherAnchor);
    } else {
        other = _world->Ground();
    }
    // Both anchors must be in world space here, as Initialize converts them to each body's local
    // space.
    const b2Vec2 ownAnchor = own->_body->GetWorldPoint({_anchor.x, _anchor.y});
    if (_autoDistance) {
        _distance = (otherAnchor - ownAnchor).Length();
        _autoDistance = false; // measured once, as the joint first links
    }
    b2DistanceJointDef def;
    def.Initialize(own->_body, other, ownAnchor, otherAnchor);
    // A distance of 0 becomes b2_linearSlop, so the joint's length stays above zero.
    def.length = std::max(_distance, b2_linearSlop);
    def.minLength = b2_linearSlop;
    def.maxLength = b2_maxFloat;
    // The stiffness depends on the bodies' masses at this moment: 1 kg against a static body at 1
    // Hz gives about 39.5 N/m. At frequency 0 stiffness and damping are both 0, so the equal
    // limits below hold the length instead.
    b2LinearStiffness(def.stiffness, def.damping, _frequency, _dampingRatio, own->_body, other);
    if (_frequency == 0) def.minLength = def.maxLength = def.length; // a rod
    def.collideConnected = true;
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    _joint = _world->Box2D().CreateJoint(&def);
}

} // namespace engine
