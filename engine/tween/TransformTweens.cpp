/*
 * Builds ready-made tweens for a transform's position, scale and rotation. Each public function
 * picks a getter and setter pair and passes it to a helper, which wraps the pair in lambdas for
 * TweenValue and sets the transform as target. Punches, shakes and jumps add a wobble, an offset
 * computed from progress, on top of such a tween. The lambdas hold a plain pointer to the
 * transform, so every helper must set the target: that is what lets Advance drop the tween once
 * the owning object is gone.
 */
#include "engine/tween/TransformTweens.h"

#include <memory>

#include "engine/Transform.h"
#include "engine/tween/Tweener.h"
#include "engine/tween/Wobble.h"

namespace engine {
namespace {

// Reads and writes one of a transform's vectors, or one axis of it.
using VectorGet = Vector3 (Transform::*)() const;
using VectorSet = void (Transform::*)(Vector3);

// Returns the typed pointer, not a TweenPtr, because Wobbling and Jump still have to call
// SetWobble on it.
TweenerPtr<Vector3> VectorTween(Transform& transform, VectorGet get, VectorSet set, Vector3 to, float duration) {
    Transform* t = &transform;
    auto tween =
        TweenValue<Vector3>([t, get] { return (t->*get)(); }, [t, set](Vector3 v) { (t->*set)(v); }, to, duration);
    tween->SetTarget(transform);
    return tween;
}

// Tweens one component, chosen by a pointer to member, and leaves the other two to whoever else
// writes them.
TweenPtr AxisTween(Transform& transform, VectorGet get, VectorSet set, float Vector3::*axis, float to, float duration) {
    Transform* t = &transform;
    auto tween = TweenValue<float>([t, get, axis] { return (t->*get)().*axis; },
                                   [t, get, set, axis](float v) {
                                       // Read again on each write, not kept from the start;
                                       // otherwise an x tween would undo what a y tween running
                                       // beside it has just written.
                                       Vector3 value = (t->*get)();
                                       value.*axis = v;
                                       (t->*set)(value);
                                   },
                                   to, duration);
    tween->SetTarget(transform);
    return tween;
}

using AngleGet = float (Transform::*)() const;
using AngleSet = void (Transform::*)(float);

// The angle is handled as a plain number and nothing here looks for the shorter way round: from a
// reading of 350, a target of 10 turns back through 340 degrees.
TweenerPtr<float> AngleTween(Transform& transform, AngleGet get, AngleSet set, float to, float duration) {
    Transform* t = &transform;
    auto tween = TweenValue<float>([t, get] { return (t->*get)(); }, [t, set](float v) { (t->*set)(v); }, to, duration);
    tween->SetTarget(transform);
    return tween;
}

// A wobble around the value at the start: relative by nothing, with the offsets added.
template <class T>
TweenPtr Wobbling(TweenerPtr<T> tween, typename Tweener<T>::Wobble wobble) {
    // The tween passed in must have a zero target: made relative, it then ends where it started,
    // and only the offsets move the value. At a start of 3, an offset of 0.5 gives 3.5.
    tween->SetRelative(true);
    tween->SetEase(Ease::Linear);
    tween->SetWobble(std::move(wobble));
    return tween;
}

TweenPtr Jump(Transform& transform, VectorGet get, VectorSet set, Vector3 to, float height, int jumps, float duration) {
    auto tween = VectorTween(transform, get, set, to, duration);
    // Only y gets an offset, over the straight way to `to`. With height 2, a wave value of 0.5
    // lifts the position by 1. Unlike Wobbling, this keeps the absolute target and leaves the ease
    // alone.
    tween->SetWobble([height, jumps](float progress) { return Vector3(0, height * JumpWave(progress, jumps), 0); });
    return tween;
}

} // namespace

// Getter and setter must come from the same pair; mixing Position with SetLocalPosition would read
// a value in one space and write it in the other.
TweenPtr TweenPosition(Transform& transform, Vector3 to, float duration) {
    return VectorTween(transform, &Transform::Position, &Transform::SetPosition, to, duration);
}
// Axis tweens can run side by side with different lengths, such as x over 1 second and y over 3.
// Beside TweenPosition they conflict, since that one writes all three axes every time.
TweenPtr TweenPositionX(Transform& transform, float to, float duration) {
    return AxisTween(transform, &Transform::Position, &Transform::SetPosition, &Vector3::x, to, duration);
}
TweenPtr TweenPositionY(Transform& transform, float to, float duration) {
    return AxisTween(transform, &Transform::Position, &Transform::SetPosition, &Vector3::y, to, duration);
}
TweenPtr TweenPositionZ(Transform& transform, float to, float duration) {
    return AxisTween(transform, &Transform::Position, &Transform::SetPosition, &Vector3::z, to, duration);
}

TweenPtr TweenLocalPosition(Transform& transform, Vector3 to, float duration) {
    return VectorTween(transform, &Transform::LocalPosition, &Transform::SetLocalPosition, to, duration);
}
TweenPtr TweenLocalPositionX(Transform& transform, float to, float duration) {
    return AxisTween(transform, &Transform::LocalPosition, &Transform::SetLocalPosition, &Vector3::x, to, duration);
}
TweenPtr TweenLocalPositionY(Transform& transform, float to, float duration) {
    return AxisTween(transform, &Transform::LocalPosition, &Transform::SetLocalPosition, &Vector3::y, to, duration);
}
TweenPtr TweenLocalPositionZ(Transform& transform, float to, float duration) {
    return AxisTween(transform, &Transform::LocalPosition, &Transform::SetLocalPosition, &Vector3::z, to, duration);
}

TweenPtr TweenScale(Transform& transform, Vector3 to, float duration) {
    return VectorTween(transform, &Transform::LocalScale, &Transform::SetLocalScale, to, duration);
}
// Sets all three axes to the same number, z included, so proportions are not kept: a scale of (1,
// 3, 1) with uniform 2 ends at (2, 2, 2).
TweenPtr TweenScale(Transform& transform, float uniform, float duration) {
    return TweenScale(transform, Vector3(uniform, uniform, uniform), duration);
}
TweenPtr TweenScaleX(Transform& transform, float to, float duration) {
    return AxisTween(transform, &Transform::LocalScale, &Transform::SetLocalScale, &Vector3::x, to, duration);
}
TweenPtr TweenScaleY(Transform& transform, float to, float duration) {
    return AxisTween(transform, &Transform::LocalScale, &Transform::SetLocalScale, &Vector3::y, to, duration);
}
TweenPtr TweenScaleZ(Transform& transform, float to, float duration) {
    return AxisTween(transform, &Transform::LocalScale, &Transform::SetLocalScale, &Vector3::z, to, duration);
}

TweenPtr TweenRotation(Transform& transform, float degrees, float duration) {
    return AngleTween(transform, &Transform::Rotation, &Transform::SetRotation, degrees, duration);
}
TweenPtr TweenLocalRotation(Transform& transform, float degrees, float duration) {
    return AngleTween(transform, &Transform::LocalRotation, &Transform::SetLocalRotation, degrees, duration);
}

// The wave is a single number, so all axes swing in step along `strength`: (1, 2, 0) at a wave of
// 0.5 is an offset of (0.5, 1, 0). The lambda copies its parameters because it runs long after
// this call has returned.
TweenPtr TweenPunchPosition(Transform& transform, Vector3 strength, float duration, int vibrato, float elasticity) {
    return Wobbling<Vector3>(
        VectorTween(transform, &Transform::LocalPosition, &Transform::SetLocalPosition, {}, duration),
        [=](float p) { return strength * PunchWave(p, vibrato, elasticity); });
}
// The strength is added to the scale, not multiplied: on a scale of 2, a strength of 0.2 at a wave
// of 1 gives 2.2.
TweenPtr TweenPunchScale(Transform& transform, Vector3 strength, float duration, int vibrato, float elasticity) {
    return Wobbling<Vector3>(VectorTween(transform, &Transform::LocalScale, &Transform::SetLocalScale, {}, duration),
                             [=](float p) { return strength * PunchWave(p, vibrato, elasticity); });
}
TweenPtr TweenPunchRotation(Transform& transform, float degrees, float duration, int vibrato, float elasticity) {
    return Wobbling<float>(AngleTween(transform, &Transform::LocalRotation, &Transform::SetLocalRotation, 0, duration),
                           [=](float p) { return degrees * PunchWave(p, vibrato, elasticity); });
}

TweenPtr TweenShakePosition(Transform& transform, float duration, Vector3 strength, int vibrato, float randomness,
                            bool fadeOut) {
    // Held by shared_ptr so that all copies of the wobble function use the same path, which lives
    // as long as one of them does.
    auto path = std::make_shared<ShakePath>(strength, vibrato, randomness, fadeOut, TweenManager::Get().ShakeRandom());
    return Wobbling<Vector3>(
        VectorTween(transform, &Transform::LocalPosition, &Transform::SetLocalPosition, {}, duration),
        [path](float p) { return path->At(p); });
}
TweenPtr TweenShakeRotation(Transform& transform, float duration, float degrees, int vibrato, float randomness,
                            bool fadeOut) {
    // The path works on vectors, so the angle travels in x with no strength on y and z, and the
    // wobble reads only x back.
    auto path = std::make_shared<ShakePath>(Vector3(degrees, 0, 0), vibrato, randomness, fadeOut,
                                            TweenManager::Get().ShakeRandom());
    return Wobbling<float>(AngleTween(transform, &Transform::LocalRotation, &Transform::SetLocalRotation, 0, duration),
                           [path](float p) { return path->At(p).x; });
}

TweenPtr TweenJump(Transform& transform, Vector3 to, float height, int jumps, float duration) {
    return Jump(transform, &Transform::Position, &Transform::SetPosition, to, height, jumps, duration);
}
// The hop is along y of the same space as the position, so here it is the local y.
TweenPtr TweenLocalJump(Transform& transform, Vector3 to, float height, int jumps, float duration) {
    return Jump(transform, &Transform::LocalPosition, &Transform::SetLocalPosition, to, height, jumps, duration);
}

} // namespace engine
