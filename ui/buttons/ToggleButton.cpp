/*
 * A click on the button and a direct SetIsChecked take the same path: the flag is stored, the
 * subclass refreshes its look, and the event is raised.
 */
#include "ui/buttons/ToggleButton.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Library::Buttons {

void ToggleButton::SetIsChecked(bool checked) {
    _isChecked = checked;
    UpdateState();
    // Raised last, so handlers find the flag and the look already changed.
    OnCheckChanged.Invoke(_isChecked);
}

void ToggleButton::Start() {
    if (auto* button = GetComponent<engine::Button>())
        button->OnClick().AddListener([self = engine::Ref<ToggleButton>(this)] {
            // Flips the value held at the time of the click, and does nothing once the Ref is
            // empty.
            if (self) self->SetIsChecked(!self->_isChecked);
        });
}

void ToggleButton::OnDestroy() {
    if (auto* button = GetComponent<engine::Button>()) button->OnClick().RemoveAllListeners();
}

void CrossToggleButton::UpdateState() {
    if (auto* cross = _crossObject.Get()) cross->SetActive(!IsChecked());
}

void SpriteSwapToggleButton::UpdateState() {
    if (auto* image = GetComponent<engine::Image>()) image->SetSprite(IsChecked() ? _checkedSprite : _uncheckedSprite);
}

} // namespace Library::Buttons
