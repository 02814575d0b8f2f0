#pragma once
#include "engine/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

class Transform;

// Tweens of a scene object's transform, targeting the transform (so KillTweens finds them by the
// transform or by its object, and its object's destruction drops them). Scales are local.
// Rotations are degrees about z, taken as numbers: 0 to 720 turns twice.

TweenPtr TweenPosition(Transform& transform, Vector3 to, float duration);
TweenPtr TweenPositionX(Transform& transform, float to, float duration);
TweenPtr TweenPositionY(Transform& transform, float to, float duration);
TweenPtr TweenPositionZ(Transform& transform, float to, float duration);
TweenPtr TweenLocalPosition(Transform& transform, Vector3 to, float duration);
TweenPtr TweenLocalPositionX(Transform& transform, float to, float duration);
TweenPtr TweenLocalPositionY(Transform& transform, float to, float duration);
TweenPtr TweenLocalPositionZ(Transform& transform, float to, float duration);

TweenPtr TweenScale(Transform& transform, Vector3 to, float duration);
TweenPtr TweenScale(Transform& transform, float uniform, float duration);
TweenPtr TweenScaleX(Transform& transform, float to, float duration);
TweenPtr TweenScaleY(Transform& transform, float to, float duration);
TweenPtr TweenScaleZ(Transform& transform, float to, float duration);

TweenPtr TweenRotation(Transform& transform, float degrees, float duration);
TweenPtr TweenLocalRotation(Transform& transform, float degrees, float duration);

// Moves in local space that leave the value where it was: a punch swings out towards `strength` and back,
// `vibrato` swings in all, each smaller than the one before; `elasticity` (0..1) is how far the
// backward swings go past the rest. A shake jumps between `vibrato` random offsets within
// `strength` on each axis (`randomness` 0..180: 0 alternates full swings, 180 draws their size
// freely), smaller and smaller when `fadeOut`.
TweenPtr TweenPunchPosition(Transform& transform, Vector3 strength, float duration, int vibrato = 10,
                            float elasticity = 1);
TweenPtr TweenPunchScale(Transform& transform, Vector3 strength, float duration, int vibrato = 10,
                         float elasticity = 1);
TweenPtr TweenPunchRotation(Transform& transform, float degrees, float duration, int vibrato = 10,
                            float elasticity = 1);
TweenPtr TweenShakePosition(Transform& transform, float duration, Vector3 strength, int vibrato = 10,
                            float randomness = 90, bool fadeOut = true);
TweenPtr TweenShakeRotation(Transform& transform, float duration, float degrees, int vibrato = 10,
                            float randomness = 90, bool fadeOut = true);

// Moves to `to` while hopping `jumps` times `height` high in y along the way.
TweenPtr TweenJump(Transform& transform, Vector3 to, float height, int jumps, float duration);
TweenPtr TweenLocalJump(Transform& transform, Vector3 to, float height, int jumps, float duration);

} // namespace engine
