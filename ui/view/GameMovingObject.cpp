/*
 * Turns progress values into world positions along a line or a curve. The Move overloads store the
 * path first and call Run last, because Run shows the first position at once from those fields.
 * OnProgressChange then reads them again at each step.
 */
#include "ui/view/GameMovingObject.h"

#include <algorithm>

#include "core/utils/MathA.h"

namespace Library::View {

void GameMovingObject::Move(engine::Vector3 start, engine::Vector3 dest, CompleteHandler completeHandler) {
    _startPosition = start;
    // The infinite x marks the path as straight; OnProgressChange recognises it by exact equality.
    _middlePosition = {STRAIGHT, 0, 0};
    _destPosition = dest;
    Run(std::move(completeHandler));
}

void GameMovingObject::Move(engine::Vector3 start, engine::Vector3 middle, engine::Vector3 dest,
                            CompleteHandler completeHandler) {
    _startPosition = start;
    _middlePosition = middle;
    _destPosition = dest;
    Run(std::move(completeHandler));
}

void GameMovingObject::Move(engine::Vector3 start, engine::Vector3 middle, engine::Transform& destTransform,
                            CompleteHandler completeHandler) {
    _startPosition = start;
    _middlePosition = middle;
    _destTransform = &destTransform.Owner();
    _hasDestTransform = true;
    Run(std::move(completeHandler));
}

void GameMovingObject::OnProgressChange(float progress) {
    auto& transform = GetTransform();
    if (_middlePosition.x == STRAIGHT) {
        transform.SetPosition(engine::Vector3::Lerp(_startPosition, _destPosition, std::clamp(progress, 0.0f, 1.0f)));
        return;
    }
    engine::Vector3 end = _destPosition;
    if (_hasDestTransform) {
        auto* dest = _destTransform.Get();
        if (!dest) {
            // Stopping clears the active flag, so Update returns before it reaches the completion
            // handlers.
            Stop();
            return;
        }
        // Read at each step, so the curve's end keeps up with a moving destination.
        end = dest->GetTransform().Position();
    }
    transform.SetPosition(Utils::MathA::Bezier3(_startPosition, _middlePosition, end, progress));
}

} // namespace Library::View
