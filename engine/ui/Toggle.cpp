/*
 * Flips on a click, storing the state first so that listeners read the new value.
 */
#include "engine/ui/Toggle.h"

namespace engine {

void Toggle::SetIsOn(bool on) {
    if (_isOn == on) return;
    _isOn = on;
    _onValueChanged.Invoke(on);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) SetIsOn(!_isOn);
}

} // namespace engine
