#pragma once
#include <atomic>
#include <cstdint>

#include "engine/Math.h"

namespace engine {

class GameObject;

// The 2D transform of a scene object: position with z, rotation about z in degrees, scale.
// World values compose the parents' transforms.
class Transform {
public:
    explicit Transform(GameObject& owner) : _owner(owner) {}

    Vector3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vector3 p) {
        _localPosition = p;
        Touch();
    }
    float LocalRotation() const { return _localRotation; }
    void SetLocalRotation(float degrees) {
        _localRotation = degrees;
        Touch();
    }
    Vector3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vector3 s) {
        _localScale = s;
        Touch();
    }

    Vector3 Position() const;
    void SetPosition(Vector3 world);
    float Rotation() const;
    void SetRotation(float degrees);
    Vector3 LossyScale() const;

    // Maps a point from this transform's local space to world space and back.
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

    GameObject& Owner() const { return _owner; }

    // Every change of any transform's local values or parent draws a new, larger number. LatestChange is the
    // last one drawn; WorldChange the newest of this transform and those above it, so while it stays the same
    // the world values stay the same (what follows transforms keeps a copy and skips the work until it grows).
    // WorldChange is kept until any transform changes, so the checks of a physics sync walk each chain once.
    static uint64_t LatestChange() { return s_changes.load(std::memory_order_relaxed); }
    uint64_t WorldChange() const;

private:
    friend class GameObject;

    const Transform* ParentTransform() const;
    void Touch() { _change = s_changes.fetch_add(1, std::memory_order_relaxed) + 1; }
    // The cosine and sine of the local rotation (of its opposite for `inverse`), worked out once per rotation.
    struct Turn {
        uint32_t degreesBits = 0; // the local rotation they were worked out for, bit for bit
        bool valid = false;
        float cos = 1, sin = 0;
    };
    const Turn& LocalTurn(bool inverse) const;

    GameObject& _owner;
    Vector3 _localPosition{};
    float _localRotation = 0;
    Vector3 _localScale = Vector3::One();
    uint64_t _change = 0;
    mutable uint64_t _worldChange = 0;            // WorldChange as of LatestChange _worldChangeAt
    mutable uint64_t _worldChangeAt = UINT64_MAX; // none yet
    // The world values as last worked out below a parent, each for the WorldChange it was worked out at: the same
    // sums, done once per change of the chain.
    mutable Vector3 _position{};
    mutable uint64_t _positionAt = UINT64_MAX;
    mutable float _rotation = 0;
    mutable uint64_t _rotationAt = UINT64_MAX;
    mutable Vector3 _lossyScale{};
    mutable uint64_t _lossyScaleAt = UINT64_MAX;
    mutable Turn _turn, _inverseTurn;

    static inline std::atomic<uint64_t> s_changes{0};
};

} // namespace engine
