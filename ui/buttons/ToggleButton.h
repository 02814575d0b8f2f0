#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "foundation/runtime/Event.h"

namespace Library::Buttons {

// Takes the new checked state.
using CheckChangedHandler = CodeBase::Infrastructure::Delegate<bool>;

// Turns the button on its object into a two-state toggle: a click flips IsChecked. Setting
// IsChecked always refreshes the look and raises OnCheckChanged, also with an unchanged value. The
// look is not refreshed when it starts: the editor's state is the first look. When destroyed it
// takes every listener off the button's click, those of other components too.
class ToggleButton : public engine::Component {
public:
    bool _isChecked = false; // editor field

    bool IsChecked() const { return _isChecked; }
    void SetIsChecked(bool checked);

    CodeBase::Infrastructure::Event<bool> OnCheckChanged;

protected:
    // Shows the checked state.
    virtual void UpdateState() = 0;
    void Start() override;
    void OnDestroy() override;
};

// The cross object shows while the toggle is not checked.
class CrossToggleButton : public ToggleButton {
public:
    engine::Ref<engine::GameObject> _crossObject;

protected:
    void UpdateState() override;
};

// The image on its object shows one sprite per state.
class SpriteSwapToggleButton : public ToggleButton {
public:
    std::string _checkedSprite, _uncheckedSprite;

protected:
    void UpdateState() override;
};

} // namespace Library::Buttons
