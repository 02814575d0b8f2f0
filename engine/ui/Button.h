#pragma once
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// A clickable control: a click while interactable runs the click listeners.
// Touches reach it through a raycast target (an image) on its object or below.
class Button : public Selectable, public IPointerClickHandler {
public:
    UiEvent<>& OnClick() { return _onClick; }
    void OnPointerClick(PointerEventData& data) override;

private:
    UiEvent<> _onClick;
};

} // namespace engine
