#pragma once
#include "engine/Math.h"
#include "engine/Routine.h"
#include "ui/widgets/ChooseCountView.h"
#include "ui/widgets/Keyboard.h"

namespace engine {
class GameObject;
}

namespace Library::Widgets {

// A count view typed on the on-screen keyboard: a digit appends to the count, delete drops its last
// digit, both clamped to the bounds (after Setup the count is the maximum, so the user deletes
// first). A caret blinks just right of the centred number while the keyboard is out.
class KeyboardChooseCountView : public ChooseCountView, public Keyboard::ICallback {
public:
    static constexpr float CARET_SHOWN_SECONDS = 0.3f;
    static constexpr float CARET_HIDDEN_SECONDS = 0.2f;

    // Editor fields; the keyboard and the keyboard button (it opens the keyboard) are optional.
    engine::Ref<engine::GameObject> _caretObject;
    engine::Ref<Keyboard> _keyboard;
    engine::Ref<engine::Button> _keyboardButton;

    Keyboard* GetKeyboard() const { return _keyboard.Get(); }
    // Becomes the keyboard's callback and shows the caret while that keyboard is visible.
    void SetKeyboard(Keyboard* keyboard);

    // A digit typed: the count times ten plus the digit; a count that would leave the 64-bit range
    // is held at the bounds.
    void OnNumberInput(int number) override;
    void OnDeleteNumber() override;
    void OnVisibilityChanged(bool visible) override;

protected:
    // Notes the caret's place and hides it.
    void Awake() override;
    // Binds the keyboard button; becomes the keyboard's callback and hides it at once.
    void Start() override;
    // Places the caret after the frame's layout, once the new number is written.
    void UpdateView() override;
    void LateUpdate() override;

private:
    engine::Routine BlinkCaret();
    void PlaceCaret();

    engine::Vector2 _caretInitPosition{};
    engine::RoutineHandle _caretUpdateRoutine;
    bool _caretPlacePending = false;
};

} // namespace Library::Widgets
