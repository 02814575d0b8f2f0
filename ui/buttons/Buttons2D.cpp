/*
 * Pointer down and up change the pressed flag and then call the virtual ShowState, where each kind
 * of button picks its look from that flag. The setters call it too, so a new sprite or colour
 * shows at once if it belongs to the current state.
 */
#include "ui/buttons/Buttons2D.h"

#include "engine/GameObject.h"

namespace Library::Buttons {

void Pressable2DButton::OnPointerDown(engine::PointerEventData&) {
    _pressed = true;
    ShowState();
}

void Pressable2DButton::OnPointerUp(engine::PointerEventData&) {
    _pressed = false;
    ShowState();
}

void SpriteSwap2DButton::Awake() {
    Pressable2DButton::Awake();
    // The base Awake has to run first, as it fetches the renderer whose sprite is kept here for
    // the return from a press.
    if (_spriteRenderer) _normalSprite = _spriteRenderer->sprite;
}

void SpriteSwap2DButton::ShowState() {
    if (_spriteRenderer) _spriteRenderer->sprite = Pressed() ? _pressedSprite : _normalSprite;
}

void SpriteSwap2DButton::SetPressedSprite(std::string sprite) {
    _pressedSprite = std::move(sprite);
    ShowState();
}

void SpriteSwap2DButton::SetNormalSprite(std::string sprite) {
    _normalSprite = std::move(sprite);
    ShowState();
}

void Tint2DButton::Awake() {
    Pressable2DButton::Awake();
    if (_spriteRenderer) _normalColor = _spriteRenderer->color;
}

void Tint2DButton::ShowState() {
    if (_spriteRenderer) _spriteRenderer->color = Pressed() ? _pressedColor : _normalColor;
}

void Tint2DButton::SetPressedColor(engine::Color color) {
    _pressedColor = color;
    ShowState();
}

void Tint2DButton::SetNormalColor(engine::Color color) {
    _normalColor = color;
    ShowState();
}

} // namespace Library::Buttons
