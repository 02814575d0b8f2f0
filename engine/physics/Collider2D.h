#pragma once
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/physics/ColliderShape.h"

class b2Body;
class b2Fixture;

namespace engine {

class PhysicsWorld;
class Rigidbody2D;

struct PhysicsMaterial2D {
    float friction = 0.4f;
    float bounciness = 0;
};

// A 2D collision shape on a scene object. It is carried by the nearest Rigidbody2D on its object or
// above it; without one it is static and follows the object's transform. Sizes follow the transform's
// scale, parents included (a circle takes the larger axis). A trigger reports overlaps and never pushes.
// Contacts and queries use the layer of the collider's own object.
class Collider2D : public Component {
public:
    ~Collider2D() override;

    Vector2 Offset() const { return _offset; }
    void SetOffset(Vector2 offset);
    bool IsTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool isTrigger);
    PhysicsMaterial2D Material() const { return _material; }
    void SetMaterial(PhysicsMaterial2D material); // std::invalid_argument for negative values

    // The body carrying this collider; empty for a static collider and one out of the simulation.
    Rigidbody2D* AttachedRigidbody() const { return _rigidbody; }
    // The point of this collider nearest to `position`, as the simulation last placed it; the position
    // itself when inside, or when the collider is out of the simulation.
    Vector2 ClosestPoint(Vector2 position) const;

protected:
    Collider2D() = default;
    // Appends the collider's convex pieces, with its local points mapped by `toBody`.
    virtual void BuildShapes(const Affine2& toBody, std::vector<ColliderShape>& out) const = 0;
    // The derived shape's size changed.
    void ShapeChanged();

    void OnEnable() final;
    void OnDisable() final;

private:
    friend class PhysicsWorld;
    friend class Rigidbody2D;

    Rigidbody2D* FindCarrier() const;
    void Attach();
    void Detach();
    void Reattach();
    void CreateFixtures();
    void DestroyFixtures();
    void Refilter();
    Affine2 ToCarrierFrame() const;
    void ForgetWorld();
    // Before a step or query; false when the object's pose could not be taken in (it is tried again).
    bool SyncFromTransform();
    // Notes the current state of the transforms and the hierarchy as taken in.
    void NoteSynced();
    b2Body* CarrierBody() const;

    Vector2 _offset;
    bool _isTrigger = false;
    PhysicsMaterial2D _material;

    PhysicsWorld* _world = nullptr;
    uint64_t _joined = 0; // when it joined its world
    Rigidbody2D* _rigidbody = nullptr;
    b2Body* _staticBody = nullptr;
    bool _attached = false;
    bool _active = false; // between OnEnable and OnDisable
    std::vector<b2Fixture*> _fixtures;
    Affine2 _toBody;
    int _layer = 0;
    Vector3 _syncedPosition;
    float _syncedRotation = 0;
    uint64_t _syncedChange = 0;     // Transform::WorldChange as last taken in
    uint64_t _checkedHierarchy = 0; // GameObject::HierarchyChange when the carrier, scene and layer were checked
};

} // namespace engine
