#pragma once
#include <functional>

#include "engine/Component.h"

namespace engine {
class Button;
}

namespace Library::CanvasNamespace {

// A panel of the garage screen.
class IPanelController {
public:
    virtual ~IPanelController() = default;
};

// The base of the garage's panels.
class AbstractPanelController : public engine::Component, public IPanelController {
protected:
    // Adds the action to the button's clicks; an absent button is skipped.
    static void SetupButton(engine::Button* TargetButton, std::function<void()> Action);
};

} // namespace Library::CanvasNamespace
