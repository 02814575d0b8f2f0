/*
 * Animates an object's local scale from progress values. The overload without a middle passes the
 * straight marker to the other one, which stores all three scales before Run shows the first.
 */
#include "ui/view/GameScalingObject.h"

#include <algorithm>

#include "core/utils/MathA.h"
#include "engine/GameObject.h"

namespace Library::View {

void GameScalingObject::Scale(engine::Vector3 start, engine::Vector3 dest, CompleteHandler completeHandler) {
    Scale(start, {GameMovingObject::STRAIGHT, 0, 0}, dest, std::move(completeHandler));
}

void GameScalingObject::Scale(engine::Vector3 start, engine::Vector3 middle, engine::Vector3 dest,
                              CompleteHandler completeHandler) {
    _startScale = start;
    _middleScale = middle;
    _destScale = dest;
    Run(std::move(completeHandler));
}

void GameScalingObject::OnProgressChange(float progress) {
    // Only the straight path clamps the eased progress; the curve takes it as it comes. Straight
    // from 1 to 2, a progress of 0.25 gives 1.25.
    const engine::Vector3 scale = _middleScale.x == GameMovingObject::STRAIGHT
                                      ? engine::Vector3::Lerp(_startScale, _destScale, std::clamp(progress, 0.0f, 1.0f))
                                      : Utils::MathA::Bezier3(_startScale, _middleScale, _destScale, progress);
    GetTransform().SetLocalScale(scale);
}

} // namespace Library::View
