#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class Button;
}
namespace Library::View {
class GameMovingObject;
}

namespace Library::Widgets {

// An on-screen number keyboard that slides along x between its place in the editor (visible) and
// _hiddenPosition, 40 world units a second, moved by the GameMovingObject on its object. A show
// during a hide (or the reverse) starts from where the keyboard is. Keys go to the callback, which
// must be set before the first key (a KeyboardChooseCountView sets itself when it starts).
class Keyboard : public engine::Component {
public:
    static constexpr float SLIDE_SPEED = 40; // world units a second

    class ICallback {
    public:
        virtual ~ICallback() = default;
        virtual void OnNumberInput(int number) = 0;
        virtual void OnDeleteNumber() = 0;
        virtual void OnVisibilityChanged(bool visible) = 0;
    };

    // Editor fields; the button at index i types the digit i.
    engine::Ref<engine::Button> _delButton, _hideButton;
    std::vector<engine::Ref<engine::Button>> _numberButtons;
    engine::Vector2 _hiddenPosition{};

    ICallback* Callback() const { return _callback; }
    void SetCallback(ICallback* callback) { _callback = callback; }
    bool Visible() const { return _visible; }

    void InputNumber(int number);
    void DeleteNumber();
    void Show();
    // Slides out over the distance to the hidden position at the keyboard's speed.
    void Hide();
    void Hide(float duration);
    void HideImmediately() { Hide(0); }

protected:
    // Takes its place as the visible position.
    void Awake() override;
    // Binds the keys.
    void Start() override;

private:
    void SlideTo(engine::Vector2 target);
    // The callback, or an error in the log when there is none.
    ICallback* Listener() const;

    engine::Vector2 _visiblePosition{};
    View::GameMovingObject* _movingObject = nullptr;
    ICallback* _callback = nullptr;
    bool _visible = true;
};

} // namespace Library::Widgets
