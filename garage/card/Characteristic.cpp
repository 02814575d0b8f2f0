/*
 * Writes a number to the text label on its own object and switches that label between two colours.
 * The writing methods reach the label through Label.
 */
#include "garage/card/Characteristic.h"

#include <stdexcept>

#include "engine/GameObject.h"
#include "engine/ui/Text.h"

namespace App::Utils {

void Characteristic::Awake() {
    if (auto* label = GetComponent<engine::Text>()) {
        _value = label;
        baseColor = label->GetColor();
    }
}

engine::Text& Characteristic::Label() {
    // Covers a call that comes before Awake. The colour is read together with the label, before
    // SetColor can change it.
    if (!_value) {
        _value = GetComponent<engine::Text>();
        if (!_value) throw std::logic_error("Characteristic '" + Owner().Path() + "' has no text label on its object");
        baseColor = _value->GetColor();
    }
    return *_value;
}

void Characteristic::SetupCharacteristic(const std::string& value) {
    // With both flags set "5" is shown as "-5"; with only isSignNeed, as "+5".
    Label().SetText(isSignNeed ? (decrease ? "-" : "+") + value : value);
}

void Characteristic::SetColor(bool needBaseColor) { Label().SetColor(needBaseColor ? baseColor : altColor); }

} // namespace App::Utils
