/*
 * Holds one cheat window behind static functions: Initialize makes it, the calls that need it
 * reach it through Window(), and DeInitialize destroys it, after which Initialize can make a new
 * one.
 */
#include "cheats/Cheats.h"

#include <stdexcept>

#include "cheats/CheatsSection.h"
#include "cheats/CheatsWindow.h"
#include "engine/GameObject.h"
#include "engine/assets/Templates.h"
#include "engine/text/Utf8.h"
#include "engine/ui/RectTransform.h"

namespace Core::Cheats {

CheatsWindow& Cheats::Window() {
    if (!_window) throw std::logic_error("the cheat panel has no window: call Cheats::Initialize first");
    return *_window;
}

void Cheats::Initialize(engine::RectTransform& container, bool enabled) {
    // A second call returns before _isEnabled is set, so the first call's choice holds until
    // DeInitialize.
    if (_window) return;
    _isEnabled = enabled;
    auto* copy = engine::Templates::Get().Instantiate(WINDOW_TEMPLATE);
    _window = copy->GetComponent<CheatsWindow>();
    if (!_window) throw std::logic_error(std::string("template '") + WINDOW_TEMPLATE + "' has no CheatsWindow");
    copy->SetParent(&container.Owner(), true);
    _window->Hide();
}

void Cheats::DeInitialize() {
    if (!_window) return;
    engine::GameObject::Destroy(_window);
    _window = nullptr;
}

void Cheats::Show() {
    // While disabled this returns before Window(), so it doesn't throw even when there is no
    // window.
    if (_isEnabled) Window().Show();
}

void Cheats::Hide() { Window().Hide(); }
bool Cheats::IsShown() { return Window().IsShown(); }

CheatsSection& Cheats::GetSection(const std::string& header, const std::string& tab) {
    return Window().GetSection(header, tab);
}

// Takes the UTF-8 length, not the byte count: "Label" gives 5 * 30 = 150.
float Cheats::CalcTextWidth(const std::string& text) { return CalcTextWidth(engine::Utf8Length(text)); }

} // namespace Core::Cheats
