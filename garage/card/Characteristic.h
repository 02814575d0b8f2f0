#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class Text;
}

namespace App::Utils {

// One number of a card, shown on the label of its object, optionally with a sign before it, in the
// label's own colour or in an alternate colour (a mana cost the player cannot pay).
class Characteristic : public engine::Component {
public:
    // Editor fields.
    bool decrease = false;   // the sign is "-" instead of "+"
    bool isSignNeed = false; // a sign goes before the value
    engine::Color altColor{1, 0, 0, 1};

    void SetupCharacteristic(const std::string& value);
    void SetColor(bool needBaseColor);
    const engine::Color& BaseColor() const { return baseColor; }

protected:
    void Awake() override;

private:
    // The label on this object, taken on first need.
    engine::Text& Label();

    engine::Text* _value = nullptr;
    engine::Color baseColor{};
};

} // namespace App::Utils
