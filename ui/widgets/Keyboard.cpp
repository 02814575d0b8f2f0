/*
 * Forwards key presses to a callback and slides the keyboard in and out of view. Awake takes the
 * starting position as the visible one and fetches the moving component from the same object,
 * which Show and Hide rely on. Both change the visible flag first, so a repeated call does
 * nothing.
 */
#include "ui/widgets/Keyboard.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "ui/view/GameMovingObject.h"

namespace Library::Widgets {

void Keyboard::Awake() {
    const engine::Vector3 position = GetTransform().Position();
    _visiblePosition = {position.x, position.y};
    _movingObject = GetComponent<View::GameMovingObject>();
    _visible = true;
}

void Keyboard::Start() {
    const engine::Ref<Keyboard> self(this);
    for (size_t i = 0; i < _numberButtons.size(); ++i)
        if (auto* button = _numberButtons[i].Get())
            button->OnClick().AddListener([self, digit = static_cast<int>(i)] {
                // The button's index in the list is the digit it sends, so the list's order
                // matters.
                if (self) self->InputNumber(digit);
            });
    if (auto* del = _delButton.Get())
        del->OnClick().AddListener([self] {
            if (self) self->DeleteNumber();
        });
    if (auto* hide = _hideButton.Get())
        hide->OnClick().AddListener([self] {
            if (self) self->Hide();
        });
}

Keyboard::ICallback* Keyboard::Listener() const {
    if (!_callback) engine::Log::Error("Keyboard: a key was pressed before a callback was set (set Callback first)");
    return _callback;
}

void Keyboard::InputNumber(int number) {
    if (auto* callback = Listener()) callback->OnNumberInput(number);
}

void Keyboard::DeleteNumber() {
    if (auto* callback = Listener()) callback->OnDeleteNumber();
}

// Dividing the remaining horizontal distance by the speed keeps the pace constant, even when a
// slide starts halfway.
void Keyboard::Hide() { Hide(std::abs(GetTransform().Position().x - _hiddenPosition.x) / SLIDE_SPEED); }

void Keyboard::Hide(float duration) {
    if (!_visible) return;
    _visible = false;
    // The duration must be set before SlideTo, because the move checks it on starting; a duration
    // of 0 jumps straight to the target.
    _movingObject->SetDuration(duration);
    SlideTo(_hiddenPosition);
    // Reported as the slide begins, not when it ends. Unlike a key press, a missing callback is
    // accepted here without logging an error.
    if (_callback) _callback->OnVisibilityChanged(false);
}

void Keyboard::Show() {
    if (_visible) return;
    _visible = true;
    _movingObject->SetDuration(std::abs(GetTransform().Position().x - _visiblePosition.x) / SLIDE_SPEED);
    SlideTo(_visiblePosition);
    if (_callback) _callback->OnVisibilityChanged(true);
}

void Keyboard::SlideTo(engine::Vector2 target) {
    _movingObject->Move(GetTransform().Position(), {target.x, target.y, 0}, {});
}

} // namespace Library::Widgets
