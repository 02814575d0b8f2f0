#pragma once
#include "engine/Math.h"

namespace engine {

class GameObject;

// The 2D transform of a scene object: position with z, rotation about z in degrees, scale.
// World values compose the parents' transforms.
class Transform {
public:
    explicit Transform(GameObject& owner) : _owner(owner) {}

    Vector3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vector3 p) { _localPosition = p; }
    float LocalRotation() const { return _localRotation; }
    void SetLocalRotation(float degrees) { _localRotation = degrees; }
    Vector3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vector3 s) { _localScale = s; }

    Vector3 Position() const;
    void SetPosition(Vector3 world);
    float Rotation() const;
    void SetRotation(float degrees);
    Vector3 LossyScale() const;

    // Maps a point from this transform's local space to world space and back.
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

    GameObject& Owner() const { return _owner; }

private:
    const Transform* ParentTransform() const;

    GameObject& _owner;
    Vector3 _localPosition{};
    float _localRotation = 0;
    Vector3 _localScale = Vector3::One();
};

} // namespace engine
