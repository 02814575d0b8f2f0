/*
 * Runs two tween pairs in a row, the second started by the completion of the first pair's scale
 * tween; the transform must outlive both.
 */
#include "progression/chests/ChestBounce.h"

#include "engine/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace App::Chests {

void ChestBounce::Play(engine::Transform& transform, std::function<void()> done) {
    const float y = transform.Position().y;
    const float scaleY = transform.LocalScale().y;
    engine::TweenPositionY(transform, y - DEPTH, STEP)->SetEase(engine::Ease::Linear);
    // Start values are copied, so y 2 dips to 1.955 and returns to exactly 2.
    engine::TweenScaleY(transform, scaleY - DEPTH, STEP)->OnComplete([&transform, y, scaleY, done] {
        engine::TweenPositionY(transform, y, STEP)->SetEase(engine::Ease::Linear);
        engine::TweenScaleY(transform, scaleY, STEP)->OnComplete(done);
    });
}

} // namespace App::Chests
