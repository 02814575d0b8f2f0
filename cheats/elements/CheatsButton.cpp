/*
 * Looks the engine button up once on creation and refreshes its clickable state every frame,
 * through a static rule that CheatsButtonWithInput uses too.
 */
#include "cheats/elements/CheatsButton.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"

namespace Core::Cheats {

void CheatsButton::Awake() {
    CheatsCaptionElement::Awake();
    _button = GetComponent<engine::Button>();
}

void CheatsButton::ApplyEnabled(engine::Button& button, const EnabledCallback& callback) {
    button.SetInteractable(!callback || callback());
}

void CheatsButton::Update() {
    if (_button) ApplyEnabled(*_button, IsEnabledCallback);
}

} // namespace Core::Cheats
