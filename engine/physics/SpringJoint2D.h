#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

class b2Joint;

namespace engine {

class PhysicsWorld;
class Rigidbody2D;

// A spring between the body on this object and a connected body, or a fixed point of the world when there is
// none (a connected body that is destroyed leaves the joint unlinked until it is given another). It pulls the two
// anchors toward `Distance` apart, oscillating at `Frequency` (hertz; 0 holds them at the distance as a rod would) and
// losing `DampingRatio` (0 none, 1 critical) of its swing. The joint links at the physics step after both bodies are in
// the simulation, and again after either body was rebuilt; while this object's body has none, it waits. With
// `AutoConfigureDistance` the distance is the anchors' distance when it first links.
class SpringJoint2D : public Component {
public:
    ~SpringJoint2D() override;

    Rigidbody2D* ConnectedBody() const { return _connected.Get(); }
    void SetConnectedBody(Rigidbody2D* body);
    // In this body's local space.
    Vector2 Anchor() const { return _anchor; }
    void SetAnchor(Vector2 anchor);
    // In the connected body's local space, or in the world without one.
    Vector2 ConnectedAnchor() const { return _connectedAnchor; }
    void SetConnectedAnchor(Vector2 anchor);
    float Distance() const { return _distance; }
    void SetDistance(float distance); // std::invalid_argument when negative
    bool AutoConfigureDistance() const { return _autoDistance; }
    void SetAutoConfigureDistance(bool automatic);
    float Frequency() const { return _frequency; }
    void SetFrequency(float hertz); // std::invalid_argument when negative
    float DampingRatio() const { return _dampingRatio; }
    void SetDampingRatio(float ratio); // std::invalid_argument outside 0..1

    // The anchor on this body in world space.
    Vector2 AnchorWorld() const;
    bool IsLinked() const { return _joint != nullptr; }

protected:
    void OnEnable() final;
    void OnDisable() final;

private:
    friend class PhysicsWorld;

    // Called by the world before each step.
    void Link();
    void Unlink();
    void Relink();
    // Box2D destroyed the joint with one of its bodies.
    void JointGone() { _joint = nullptr; }
    // The world went away with its scene.
    void ForgetWorld();

    Ref<Rigidbody2D> _connected;
    bool _toWorld = true; // no connected body was given
    Vector2 _anchor;
    Vector2 _connectedAnchor;
    float _distance = 0;
    bool _autoDistance = true;
    float _frequency = 1;
    float _dampingRatio = 0;

    PhysicsWorld* _world = nullptr;
    b2Joint* _joint = nullptr;
};

} // namespace engine
