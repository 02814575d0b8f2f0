#include "engine/Transform.h"

#include <algorithm>

#include "engine/GameObject.h"

namespace engine {

const Transform* Transform::ParentTransform() const {
    auto* parent = _owner.Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    Vector3 scaled{local.x * _localScale.x, local.y * _localScale.y, local.z * _localScale.z};
    float c = std::cos(_localRotation * DEG_TO_RAD), s = std::sin(_localRotation * DEG_TO_RAD);
    Vector3 inParent{scaled.x * c - scaled.y * s + _localPosition.x, scaled.x * s + scaled.y * c + _localPosition.y,
                     scaled.z + _localPosition.z};
    auto* parent = ParentTransform();
    return parent ? parent->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    auto* parent = ParentTransform();
    Vector3 inParent = parent ? parent->InverseTransformPoint(world) : world;
    Vector3 d = inParent - _localPosition;
    float c = std::cos(-_localRotation * DEG_TO_RAD), s = std::sin(-_localRotation * DEG_TO_RAD);
    Vector3 unrotated{d.x * c - d.y * s, d.x * s + d.y * c, d.z};
    auto safe = [](float v, float k) { return k == 0 ? 0.0f : v / k; };
    return {safe(unrotated.x, _localScale.x), safe(unrotated.y, _localScale.y), safe(unrotated.z, _localScale.z)};
}

Vector3 Transform::Position() const {
    auto* parent = ParentTransform();
    return parent ? parent->TransformPoint(_localPosition) : _localPosition;
}

void Transform::SetPosition(Vector3 world) {
    auto* parent = ParentTransform();
    _localPosition = parent ? parent->InverseTransformPoint(world) : world;
    Touch();
}

float Transform::Rotation() const {
    auto* parent = ParentTransform();
    return parent ? parent->Rotation() + _localRotation : _localRotation;
}

void Transform::SetRotation(float degrees) {
    auto* parent = ParentTransform();
    _localRotation = parent ? degrees - parent->Rotation() : degrees;
    Touch();
}

uint64_t Transform::WorldChange() const {
    auto* parent = ParentTransform();
    if (!parent) return _change;
    // While no transform changed, neither did this chain: a new parent or local value draws a new number.
    const uint64_t latest = LatestChange();
    if (_worldChangeAt != latest) {
        _worldChange = std::max(_change, parent->WorldChange());
        _worldChangeAt = latest;
    }
    return _worldChange;
}

Vector3 Transform::LossyScale() const {
    auto* parent = ParentTransform();
    if (!parent) return _localScale;
    Vector3 p = parent->LossyScale();
    return {p.x * _localScale.x, p.y * _localScale.y, p.z * _localScale.z};
}

} // namespace engine
