/*
 * Slides the daily chest along y when the scene starts, provided the MERGE tutorial step is
 * complete. Start records the resting height before anything moves, and MoveToScene and MoveOut
 * both work through MoveY.
 */
#include "progression/chests/DailyChestController.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/tween/Tweener.h"

namespace App::Chests {

bool DailyChestController::Available() const {
    return _dataService->GetTutorialStepComplete(Tutorial::TutorialStepType::MERGE);
}

void DailyChestController::Start() {
    if (!_dataService) return; // a scene that was never injected
    _startPosY = GetTransform().Position().y;
    if (Available()) MoveToScene();
    else MoveOut();
}

void DailyChestController::MoveToScene() { MoveY(ENTRY_Y, _availablePosY); }

// When called from Start, the chest is still at the recorded height, so nothing moves.
void DailyChestController::MoveOut() {
    const float y = GetTransform().Position().y;
    if (y != _startPosY) MoveY(y, _startPosY);
}

void DailyChestController::MoveY(float from, float to) {
    auto& transform = GetTransform();
    const engine::Vector3 at = transform.Position();
    // Jumps to the start height at once, so the chest isn't seen elsewhere before the first tween
    // step.
    transform.SetPosition({at.x, from, at.z});
    auto tween =
        engine::TweenValue<float>([] { return 0.0f; },
                                  [this, &transform, from, to](float t) {
                                      const engine::Vector3 now = transform.Position();
                                      // Going from 10 to 4.8, a curve value of 0.5 gives 7.4. Only
                                      // y is driven; x and z are read afresh each step, so changes
                                      // to them survive.
                                      transform.SetPosition({now.x, from + (to - from) * _curve.Evaluate(t), now.z});
                                  },
                                  1.0f, MOVE_TIME);
    tween->SetTarget(transform);
}

} // namespace App::Chests
