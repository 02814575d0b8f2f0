/*
 * Scales an object on touch and sets an image's alpha threshold for hits; both take their starting
 * values in Start.
 */
#include "ui/buttons/TouchButtons.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"

namespace Library::Buttons {

void ScaleTouchButton::Start() { _initialScale = GetTransform().LocalScale().XY(); }

void ScaleTouchButton::OnPointerDown(engine::PointerEventData&) {
    // Computed from the kept scale, so repeated presses do not add up: 1.5 at factor 0.8 gives 1.2
    // each time.
    GetTransform().SetLocalScale({_touchedScale * _initialScale.x, _touchedScale * _initialScale.y, 0});
}

void ScaleTouchButton::OnPointerUp(engine::PointerEventData&) {
    GetTransform().SetLocalScale({_initialScale.x, _initialScale.y, 0});
}

void OpaqueClickButton::Start() {
    if (auto* image = GetComponent<engine::Image>()) image->SetAlphaHitTestMinimumThreshold(_alphaThreshold);
}

} // namespace Library::Buttons
