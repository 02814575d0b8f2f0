#pragma once
#include "engine/Component.h"
#include "garage/CardCharactaristicsUtils.h"

class ICardInfo;
namespace App::Utils {
class Characteristic;
}

// The numbers of a card: one Characteristic each, computed from the card's kind and level.
// lvl and workDuration may be absent from a face.
class CardCharacteristicViewHandler : public engine::Component {
public:
    using Characteristic = App::Utils::Characteristic;

    // Editor fields.
    Characteristic* attack = nullptr;
    Characteristic* health = nullptr;
    Characteristic* mana = nullptr;
    Characteristic* lvl = nullptr;
    Characteristic* workDuration = nullptr;
    Characteristic* armor = nullptr;

    void Setup(const ICardInfo& cardInfo, int workDurationValue, int manaValue);
    // Only the health (and the level): baths neither attack nor cost mana. armor is left alone.
    void SetupBath();
    // Attack, health and armour are shown only when above 0; a hidden one keeps its old text.
    void SetupWeapon(int workDurationValue, int manaValue);
    // The mana number in its own colour when true, in its alternate colour when false.
    void SetupManaCost(bool changeColor);

private:
    App::SetupsScript::CardCharactaristicsUtils _utils;
    const ICardInfo* _cardInfo = nullptr;
};
