/*
 * Passes a click on to the listeners only while the button is interactable.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) _onClick.Invoke();
}

} // namespace engine
