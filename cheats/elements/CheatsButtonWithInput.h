#pragma once
#include <cstdint>
#include <string>

#include "cheats/elements/CheatsButton.h"
#include "engine/Enum.h"
#include "foundation/runtime/Event.h"

namespace engine {
class InputField;
}

namespace Core::Cheats {

// A button with a text field beside it: a click reads the field as its type and raises the
// matching event. Numbers are read with the invariant culture and every number style (white space,
// signs on either side, parentheses, a decimal point, thousands separators, an exponent, a currency
// sign); a text that is not a number of the type raises nothing (a warning in the log says why).
class CheatsButtonWithInput : public CheatsCaptionElement {
public:
    VORREL_NESTED_ENUM(InputType, int32_t, Integer = 0, Float = 1, String = 2)

    engine::Ref<engine::Button> button;
    engine::Ref<engine::InputField> input;
    EnabledCallback IsEnabledCallback;

    CodeBase::Infrastructure::Event<int32_t> ButtonClickedInteger;
    CodeBase::Infrastructure::Event<float> ButtonClickedFloat;
    CodeBase::Infrastructure::Event<std::string> ButtonClickedString;

    InputType Type() const { return _type; }
    // What the field accepts: whole numbers, decimal numbers or any text. Another value throws
    // std::out_of_range naming "type".
    void SetType(InputType type);
    void OnButtonClick();

protected:
    // Takes its rectangle and binds its button to OnButtonClick.
    void Awake() override;
    void Update() override;

private:
    InputType _type = InputType::String;
};

} // namespace Core::Cheats
