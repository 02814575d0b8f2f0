#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <box2d/box2d.h>

#include "engine/Math.h"
#include "engine/physics/ContactTracker.h"

namespace engine {

class Collider2D;
class CollisionLayers;
class GameObject;
class Rigidbody2D;
class Scene;
class SpringJoint2D;

// The simulation of one scene: Box2D's world, the bodies and colliders in it, and their contacts.
class PhysicsWorld {
public:
    static constexpr int VELOCITY_ITERATIONS = 8;
    static constexpr int POSITION_ITERATIONS = 3;

    PhysicsWorld(Scene* scene, const CollisionLayers& layers, Vector2 gravity);
    // Unhooks every body and collider still in it (their scene is going away).
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    b2World& Box2D() { return *_world; }
    Scene* GetScene() const { return _scene; }
    void SetGravity(Vector2 gravity);

    // Takes in what code changed, simulates, moves the objects, then delivers the contacts.
    void Step(float dt);
    // Takes in the transforms, sizes, layers and scenes that code changed.
    void SyncTransforms();
    // Lets Box2D re-check the pairs of colliders on these layers.
    void Refilter(int layerA, int layerB);

    void Add(Rigidbody2D* body);
    void Remove(Rigidbody2D* body);
    void Add(Collider2D* collider);
    void Remove(Collider2D* collider);
    void Add(SpringJoint2D* joint);
    void Remove(SpringJoint2D* joint);
    // A static body at the origin, the other end of joints fixed to the world.
    b2Body* Ground();
    // Notes a change that Box2D's broad-phase must look at in its next step (a fixture made, a static body
    // moved, a body refiltered, enabled or of another type).
    void NoteBroadPhaseChange() { _broadPhaseChanged = true; }
    // A body came back into the simulation: its moves and those of its colliders wait for the next sync.
    void NoteMemberBack() { _membersChanged = true; }
    // A body entered or left the simulation: the steps visit it and the colliders it carries only while it is in.
    void NoteSimulated(Rigidbody2D* body);
    // A body was asked to move (MovePosition or MoveRotation) in the next step.
    void NoteMove(Rigidbody2D* body);

    // Calls `visit` once per collider on a layer of `layerMask` that overlaps `shape`; false stops.
    void Overlap(const b2Shape& shape, const b2Transform& at, int layerMask,
                 const std::function<bool(Collider2D*)>& visit);
    struct RayHit {
        Collider2D* collider = nullptr;
        Vector2 point, normal;
        float fraction = 1;
    };
    // The nearest collider on a layer of `layerMask` that the segment enters.
    RayHit Raycast(Vector2 from, Vector2 to, int layerMask);

    static Collider2D* ColliderOf(const b2Fixture* fixture);
    // False, with an error in the log, for a pose Box2D cannot take (not finite).
    static bool UsablePose(Vector3 position, float rotation, const GameObject& owner);
    // Wakes the body and the bodies touching it, so none rests on something that changes.
    static void WakeAround(b2Body* body);
    // Wakes the bodies near a new fixture, so that they notice it.
    void WakeNear(const b2Fixture* fixture);

private:
    class LayerFilter : public b2ContactFilter {
    public:
        explicit LayerFilter(const CollisionLayers& layers) : _layers(layers) {}
        bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

    private:
        const CollisionLayers& _layers;
    };

    // Tells a joint that Box2D destroyed it with one of its bodies.
    class JointListener : public b2DestructionListener {
    public:
        void SayGoodbye(b2Joint* joint) override;
        void SayGoodbye(b2Fixture*) override {}
    };

    LayerFilter _filter;
    ContactTracker _contacts;
    JointListener _jointListener;
    std::unique_ptr<b2World> _world; // after the filter and listener it calls
    // The members in the order they joined (the order the broad phase sees their moves in), and those of them a
    // step visits: the bodies in the simulation, with the colliders they carry and the static colliders. The rest
    // (most of a battle's bodies are droplets waiting in their spawners) are visited by a sync only when members
    // or the hierarchy changed.
    std::vector<Rigidbody2D*> _bodies;
    Scene* _scene;
    std::vector<Collider2D*> _colliders;
    std::vector<Rigidbody2D*> _liveBodies;
    std::vector<Collider2D*> _liveColliders;
    std::vector<Rigidbody2D*> _moves, _moving; // the bodies asked to move in the next step; BeginMove's copy
    uint64_t _joins = 0;
    std::vector<SpringJoint2D*> _joints;
    b2Body* _ground = nullptr;
    bool _syncing = false;
    std::vector<Rigidbody2D*> _syncBodies; // SyncTransforms' copies
    std::vector<Collider2D*> _syncColliders;
    // What the last whole sync took in: Transform::LatestChange and GameObject::HierarchyChange then, and
    // whether members came or went since.
    uint64_t _syncedTransforms = 0;
    uint64_t _syncedHierarchy = 0;
    bool _membersChanged = true;
    // A world of static bodies only has nothing to simulate: Box2D's step is left out while nothing was made,
    // moved or refiltered since the last one (with the same step length), for it would change nothing.
    bool _broadPhaseChanged = true;
    float _lastStepDt = 0;
    bool OnlyStaticBodies() const;
    static bool Live(const Collider2D* collider);
    // Puts the member into the list, or takes it out, keeping the list in joining order.
    template <class T>
    static void Place(std::vector<T*>& list, T* member, bool in);
};

} // namespace engine
