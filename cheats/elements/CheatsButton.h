#pragma once
#include <functional>

#include "cheats/elements/CheatsCaptionElement.h"

namespace engine {
class Button;
}

namespace Core::Cheats {

// Asked every frame whether a button accepts clicks.
using EnabledCallback = std::function<bool()>;

// A plain button. It accepts clicks while IsEnabledCallback is absent or returns true, and shows
// itself disabled otherwise (asked every frame).
class CheatsButton : public CheatsCaptionElement {
public:
    EnabledCallback IsEnabledCallback;

    engine::Button* Button() const { return _button; }
    // Interactable as the callback says.
    static void ApplyEnabled(engine::Button& button, const EnabledCallback& callback);

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Button* _button = nullptr;
};

} // namespace Core::Cheats
