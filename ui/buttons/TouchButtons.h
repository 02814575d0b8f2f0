#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ui/PointerEvents.h"

namespace Library::Buttons {

// Shrinks its object to _touchedScale of the scale it started with while pressed.
class ScaleTouchButton : public engine::Component,
                         public engine::IPointerDownHandler,
                         public engine::IPointerUpHandler {
public:
    float _touchedScale = 0.8f; // editor field

    void OnPointerDown(engine::PointerEventData&) override;
    void OnPointerUp(engine::PointerEventData&) override;

protected:
    void Start() override;

private:
    engine::Vector2 _initialScale{1, 1};
};

// Makes touches on the transparent parts of its image (alpha below _alphaThreshold) pass through
// to what lies behind.
class OpaqueClickButton : public engine::Component {
public:
    float _alphaThreshold = 0.4f; // editor field

protected:
    void Start() override;
};

} // namespace Library::Buttons
