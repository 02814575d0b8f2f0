#pragma once
#include "engine/Component.h"

namespace engine {

// Base of the UI controls the player works (buttons, toggles, sliders).
class Selectable : public Component {
public:
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    // Reacts now: interactable itself, active and enabled, and no canvas group above forbids it.
    bool IsInteractable() const;

private:
    bool _interactable = true;
};

} // namespace engine
