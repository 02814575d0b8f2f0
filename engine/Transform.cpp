/*
 * Converts points, positions, rotations and scales between a transform's local space and the world
 * by recursing up the parents. Setters store only local values and draw a new change number; the
 * world getters compare WorldChange with the number their cached result was made at and recompute
 * on a mismatch. A root skips those caches, as its local values are its world values. Const
 * getters write the caches without a lock, here and in the parents, so they must not run
 * concurrently.
 */
#include "engine/Transform.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/GameObject.h"

namespace engine {

const Transform* Transform::ParentTransform() const {
    auto* parent = _owner.Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

const Transform::Turn& Transform::LocalTurn(bool inverse) const {
    uint32_t bits;
    std::memcpy(&bits, &_localRotation, sizeof bits);
    Turn& turn = inverse ? _inverseTurn : _turn;
    // Comparing bits rather than floats lets even a NaN rotation match its own cached entry.
    if (!turn.valid || turn.degreesBits != bits) {
        const float degrees = inverse ? -_localRotation : _localRotation;
        turn = {bits, true, std::cos(degrees * DEG_TO_RAD), std::sin(degrees * DEG_TO_RAD)};
    }
    return turn;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    // The order is scale, rotate, move. With scale 2, rotation 90 and position (5, 0), the point
    // (1, 0) becomes (2, 0), then (0, 2), then (5, 2).
    Vector3 scaled{local.x * _localScale.x, local.y * _localScale.y, local.z * _localScale.z};
    const Turn& turn = LocalTurn(false);
    const float c = turn.cos, s = turn.sin;
    Vector3 inParent{scaled.x * c - scaled.y * s + _localPosition.x, scaled.x * s + scaled.y * c + _localPosition.y,
                     scaled.z + _localPosition.z};
    auto* parent = ParentTransform();
    return parent ? parent->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    auto* parent = ParentTransform();
    // Undoes TransformPoint from the outermost parent inwards: (5, 2) in the example there gives
    // (0, 2), then (2, 0), then (1, 0).
    Vector3 inParent = parent ? parent->InverseTransformPoint(world) : world;
    Vector3 d = inParent - _localPosition;
    const Turn& turn = LocalTurn(true);
    const float c = turn.cos, s = turn.sin;
    Vector3 unrotated{d.x * c - d.y * s, d.x * s + d.y * c, d.z};
    // A zero scale has no inverse; that axis yields 0 instead of infinity or NaN.
    auto safe = [](float v, float k) { return k == 0 ? 0.0f : v / k; };
    return {safe(unrotated.x, _localScale.x), safe(unrotated.y, _localScale.y), safe(unrotated.z, _localScale.z)};
}

Vector3 Transform::Position() const {
    auto* parent = ParentTransform();
    if (!parent) return _localPosition;
    const uint64_t change = WorldChange();
    if (_positionAt != change) {
        _position = parent->TransformPoint(_localPosition);
        _positionAt = change;
    }
    return _position;
}

void Transform::SetPosition(Vector3 world) {
    auto* parent = ParentTransform();
    _localPosition = parent ? parent->InverseTransformPoint(world) : world;
    Touch();
}

float Transform::Rotation() const {
    auto* parent = ParentTransform();
    if (!parent) return _localRotation;
    const uint64_t change = WorldChange();
    if (_rotationAt != change) {
        // Angles are summed without wrapping, so 350 under a parent at 20 reads 370.
        _rotation = parent->Rotation() + _localRotation;
        _rotationAt = change;
    }
    return _rotation;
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
        // The maximum lets a change in an ancestor reach this transform although its own _change
        // stays put.
        _worldChange = std::max(_change, parent->WorldChange());
        _worldChangeAt = latest;
    }
    return _worldChange;
}

Vector3 Transform::LossyScale() const {
    auto* parent = ParentTransform();
    if (!parent) return _localScale;
    const uint64_t change = WorldChange();
    if (_lossyScaleAt != change) {
        Vector3 p = parent->LossyScale();
        _lossyScale = {p.x * _localScale.x, p.y * _localScale.y, p.z * _localScale.z};
        _lossyScaleAt = change;
    }
    return _lossyScale;
}

} // namespace engine
