/*
 * Turns a click into a typed event: SetType fixes what the field accepts, and OnButtonClick reads
 * the text by the same stored type. Both switch over InputType, so a new type needs a case in each
 * and an event to raise.
 */
#include "cheats/elements/CheatsButtonWithInput.h"

#include <stdexcept>

#include "engine/Log.h"
#include "engine/text/NumberParse.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

namespace Core::Cheats {

namespace {

[[noreturn]] void BadType(CheatsButtonWithInput::InputType type) {
    throw std::out_of_range("type: " + std::to_string(static_cast<int>(type)) +
                            " is not an input type (Integer, Float or String)");
}

void NotANumber(const std::string& text, const char* kind) {
    engine::Log::Warning("Cheats: '" + text + "' is not " + kind + "; nothing done");
}

} // namespace

void CheatsButtonWithInput::Awake() {
    CheatsCaptionElement::Awake();
    if (auto* clicked = button.Get())
        clicked->OnClick().AddListener([self = engine::Ref<CheatsButtonWithInput>(this)] {
            if (self) self->OnButtonClick();
        });
}

void CheatsButtonWithInput::Update() {
    if (auto* clicked = button.Get()) CheatsButton::ApplyEnabled(*clicked, IsEnabledCallback);
}

void CheatsButtonWithInput::SetType(InputType type) {
    engine::InputContentType content = engine::InputContentType::Standard;
    switch (type) {
    case InputType::Integer: content = engine::InputContentType::IntegerNumber; break;
    case InputType::Float: content = engine::InputContentType::DecimalNumber; break;
    case InputType::String: content = engine::InputContentType::Standard; break;
    // Throws before anything is stored, so after a bad value the element keeps its former type and
    // the field its former content type.
    default: BadType(type);
    }
    _type = type;
    if (auto* field = input.Get()) field->SetContentType(content);
}

void CheatsButtonWithInput::OnButtonClick() {
    // Without a field the text is empty, and the String type still raises its event with that
    // empty text.
    const std::string text = input ? input->Text() : std::string();
    switch (_type) {
    case InputType::String: ButtonClickedString.Invoke(text); break;
    case InputType::Float:
        if (auto value = engine::TryParseFloat(text, engine::NumberStyles::ANY)) ButtonClickedFloat.Invoke(*value);
        else NotANumber(text, "a number");
        break;
    case InputType::Integer:
        // The test asks whether a number was read, not whether it is nonzero, so "0" raises the
        // event with 0. "3000000000" is above 2147483647, so it is logged and raises nothing.
        if (auto value = engine::TryParseInt32(text, engine::NumberStyles::ANY)) ButtonClickedInteger.Invoke(*value);
        else NotANumber(text, "a whole number that fits 32 bits");
        break;
    default: BadType(_type);
    }
}

} // namespace Core::Cheats
