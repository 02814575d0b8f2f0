/*
 * Typed keys become a new count through SetCount, while the caret is driven along two separate
 * paths. Visibility changes start or stop the routine that blinks it, and view updates only raise
 * a flag that LateUpdate turns into one move per frame, however many updates came before. Neither
 * path waits for the other, so the caret can be moved while hidden.
 */
#include "ui/widgets/KeyboardChooseCountView.h"

#include <algorithm>
#include <limits>

#include "engine/GameObject.h"
#include "engine/Waits.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/text/TextAdapter.h"
#include "ui/utils/ViewUtils.h"

namespace Library::Widgets {

void KeyboardChooseCountView::Awake() {
    if (auto* caret = _caretObject.Get()) {
        const engine::Vector3 local = caret->GetTransform().LocalPosition();
        _caretInitPosition = {local.x, local.y};
    }
    OnVisibilityChanged(false);
}

void KeyboardChooseCountView::Start() {
    ChooseCountView::Start();
    if (auto* button = _keyboardButton.Get())
        button->OnClick().AddListener([self = engine::Ref<KeyboardChooseCountView>(this)] {
            if (self && self->_keyboard) self->_keyboard->Show();
        });
    if (auto* keyboard = _keyboard.Get()) {
        keyboard->SetCallback(this);
        keyboard->Hide(0);
    }
}

void KeyboardChooseCountView::SetKeyboard(Keyboard* keyboard) {
    _keyboard = keyboard;
    if (keyboard) keyboard->SetCallback(this);
    // Setting the callback reports nothing by itself, so the present state is applied here; a null
    // keyboard stops the blinking.
    OnVisibilityChanged(keyboard && keyboard->Visible());
}

void KeyboardChooseCountView::OnNumberInput(int number) {
    // Checked before it is multiplied: a count past the 64-bit range goes to the bound it passed.
    int64_t typed = 0;
    // From 12, a 5 gives 120 + 5 = 125.
    if (__builtin_mul_overflow(Count(), int64_t{10}, &typed) || __builtin_add_overflow(typed, int64_t{number}, &typed))
        typed = Count() < 0 ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
    SetCount(typed);
}

// Division drops the remainder: 125 becomes 12, and 7 becomes 0 before clamping.
void KeyboardChooseCountView::OnDeleteNumber() { SetCount(Count() / 10); }

void KeyboardChooseCountView::OnVisibilityChanged(bool visible) {
    // The old routine goes first, so two never toggle the same caret.
    if (_caretUpdateRoutine.IsRunning()) StopRoutine(_caretUpdateRoutine);
    _caretUpdateRoutine = {};
    if (visible) _caretUpdateRoutine = StartRoutine(BlinkCaret());
    else if (auto* caret = _caretObject.Get()) caret->SetActive(false);
}

engine::Routine KeyboardChooseCountView::BlinkCaret() {
    while (true) {
        if (auto* caret = _caretObject.Get()) caret->SetActive(true);
        co_await engine::WaitForSeconds(CARET_SHOWN_SECONDS);
        // Fetched again because the object may have gone during the wait.
        if (auto* caret = _caretObject.Get()) caret->SetActive(false);
        co_await engine::WaitForSeconds(CARET_HIDDEN_SECONDS);
    }
}

void KeyboardChooseCountView::UpdateView() {
    ChooseCountView::UpdateView();
    _caretPlacePending = true;
}

void KeyboardChooseCountView::LateUpdate() {
    if (!_caretPlacePending) return;
    _caretPlacePending = false;
    PlaceCaret();
}

void KeyboardChooseCountView::PlaceCaret() {
    auto* caret = _caretObject.Get();
    auto* countText = CountText();
    if (!caret || !countText) return;
    float width = 0;
    if (auto* label = countText->GetComponent<engine::Text>()) width = Utils::ViewUtils::GetOneLineTextWidth(*label);
    // Text wider than its rectangle leaves the caret at the rectangle's edge.
    if (auto* rect = countText->GetComponent<engine::RectTransform>()) width = std::min(width, rect->LocalRect().width);
    // Half the width reaches the right end from the centre: width 80 at scale 0.5 gives 20.
    const float x = width * 0.5f * countText->GetTransform().LocalScale().x;
    caret->GetTransform().SetLocalPosition({x, _caretInitPosition.y, 0});
}

} // namespace Library::Widgets
