/*
 * Wires a panel's action to its button. Each call adds one more listener, so wire a button once.
 */
#include "garage/panels/AbstractPanelController.h"

#include "engine/ui/Button.h"

namespace Library::CanvasNamespace {

void AbstractPanelController::SetupButton(engine::Button* TargetButton, std::function<void()> Action) {
    if (TargetButton) TargetButton->OnClick().AddListener(std::move(Action));
}

} // namespace Library::CanvasNamespace
