#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/PointerEvents.h"
#include "foundation/runtime/Event.h"

// Buttons made of sprite objects of the 2D world, which pointers reach through their colliders
// (engine::Physics2DRaycaster). A click is a press and a release on the same object.
namespace Library::Buttons {

using ClickHandler = CodeBase::Infrastructure::Delegate<>;

// Raises OnClick on a click of its object.
class Physics2DClickDetector : public engine::Component, public engine::IPointerClickHandler {
public:
    CodeBase::Infrastructure::Event<> OnClick; // of ClickHandler
    void OnPointerClick(engine::PointerEventData&) override { OnClick.Invoke(); }
};

// Base of the 2D buttons: pressed between pointer down and up, a click raises OnClick.
class Pressable2DButton : public engine::Component,
                          public engine::IPointerDownHandler,
                          public engine::IPointerUpHandler,
                          public engine::IPointerClickHandler {
public:
    CodeBase::Infrastructure::Event<> OnClick; // of ClickHandler
    bool Pressed() const { return _pressed; }

    void OnPointerDown(engine::PointerEventData&) override;
    void OnPointerUp(engine::PointerEventData&) override;
    void OnPointerClick(engine::PointerEventData&) override { OnClick.Invoke(); }

protected:
    // Takes the object's sprite renderer.
    void Awake() override { _spriteRenderer = GetComponent<engine::SpriteRenderer>(); }
    // Shows the current state on the renderer.
    virtual void ShowState() = 0;

    engine::SpriteRenderer* _spriteRenderer = nullptr;

private:
    bool _pressed = false;
};

// Shows _pressedSprite while pressed, the renderer's own sprite (taken at creation) otherwise.
class SpriteSwap2DButton : public Pressable2DButton {
public:
    std::string _pressedSprite; // editor field

    const std::string& PressedSprite() const { return _pressedSprite; }
    void SetPressedSprite(std::string sprite);
    const std::string& NormalSprite() const { return _normalSprite; }
    void SetNormalSprite(std::string sprite);

protected:
    void Awake() override;
    void ShowState() override;

private:
    std::string _normalSprite;
};

// Tints the renderer with _pressedColor while pressed, its own colour (taken at creation) otherwise.
class Tint2DButton : public Pressable2DButton {
public:
    engine::Color _pressedColor{}; // editor field

    engine::Color PressedColor() const { return _pressedColor; }
    void SetPressedColor(engine::Color color);
    engine::Color NormalColor() const { return _normalColor; }
    void SetNormalColor(engine::Color color);

protected:
    void Awake() override;
    void ShowState() override;

private:
    engine::Color _normalColor{};
};

} // namespace Library::Buttons
