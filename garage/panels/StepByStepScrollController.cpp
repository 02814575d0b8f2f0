/*
 * Turns the start of a drag into one fixed jump of the content. The jump's length is measured at
 * start from the children's positions, and later drags reuse it.
 */
#include "garage/panels/StepByStepScrollController.h"

#include "engine/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"

namespace Library::CanvasNamespace {

void StepByStepScrollController::CalculateScrollDistance() {
    const auto& children = _content->Children();
    // This also keeps children[STEP_ITEMS] in range.
    if (children.size() < MIN_CHILDREN) {
        _distance = 0;
        return;
    }
    const engine::Vector3 first = children[0]->GetTransform().Position();
    const engine::Vector3 fifth = children[STEP_ITEMS]->GetTransform().Position();
    _distance = (fifth - first).XY().Magnitude();
}

void StepByStepScrollController::OnBeginDrag(engine::PointerEventData& data) {
    const float dy = data.delta.y;
    const float p = _scrollRect->VerticalNormalizedPosition();
    // With dy = 5 and p = 0 nothing moves: the list has no room left that way.
    if (!((dy > 0 && p > 0) || (dy <= 0 && p < 1))) return;
    _canvasGroup->SetAlpha(0);
    auto& content = _content->GetTransform();
    const float to = content.Position().y + (dy > 0 ? _distance : -_distance);
    // The alpha stays 0 until the move ends, so the jump itself is not seen.
    engine::TweenPositionY(content, to, MOVE)->OnComplete([this] { engine::TweenAlpha(*_canvasGroup, 1, FADE_IN); });
}

} // namespace Library::CanvasNamespace
