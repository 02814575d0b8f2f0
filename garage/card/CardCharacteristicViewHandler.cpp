/*
 * Decides which numbers a card shows and writes them. Setup branches on the card's kind: a bath
 * gets health and level, while a weapon gets level, work duration and mana, plus attack, health
 * and armor where these are positive. Values that depend on level are computed here through the
 * utilities, whereas duration and mana come from the caller.
 */
#include "garage/card/CardCharacteristicViewHandler.h"

#include <string>

#include "core/ICardInfo.h"
#include "engine/GameObject.h"
#include "garage/card/Characteristic.h"

using App::SetupsScript::BathType;
using App::SetupsScript::WeaponType;

namespace {

// A null characteristic is skipped, so a widget may leave out numbers it has no place for.
void Show(App::Utils::Characteristic* characteristic, bool shown) {
    if (characteristic) characteristic->Owner().SetActive(shown);
}

void ShowValue(App::Utils::Characteristic* characteristic, long long value) {
    if (!characteristic) return;
    characteristic->SetupCharacteristic(std::to_string(value));
    Show(characteristic, true);
}

// Shown with the value when above 0; hidden otherwise, its text as it was.
void ShowPositive(App::Utils::Characteristic* characteristic, long long value) {
    if (value > 0) ShowValue(characteristic, value);
    else Show(characteristic, false);
}

} // namespace

void CardCharacteristicViewHandler::Setup(const ICardInfo& cardInfo, int workDurationValue, int manaValue) {
    // Kept as a raw pointer for the two methods below, so the caller's card must stay alive while
    // they run.
    _cardInfo = &cardInfo;
    _utils = {};
    if (cardInfo.IsBathCard()) SetupBath();
    else SetupWeapon(workDurationValue, manaValue);
}

void CardCharacteristicViewHandler::SetupBath() {
    Show(workDuration, false);
    Show(mana, false);
    Show(attack, false);
    const int level = _cardInfo->GetLevel();
    // Written even when it is 0, unlike a weapon's health, which ShowPositive would hide.
    ShowValue(health, _utils.GetBathHPValueByLevel(level, static_cast<BathType>(_cardInfo->GetCardType()), false));
    ShowValue(lvl, level);
}

void CardCharacteristicViewHandler::SetupWeapon(int workDurationValue, int manaValue) {
    const int level = _cardInfo->GetLevel();
    const auto type = static_cast<WeaponType>(_cardInfo->GetCardType());
    ShowValue(workDuration, workDurationValue);
    ShowValue(lvl, level);
    ShowValue(mana, manaValue);
    // With attack 0 and health 12, attack is hidden and health reads 12; a mana value of 0 above
    // still shows as 0.
    ShowPositive(attack, _utils.GetAttackValueByLevel(level, type));
    ShowPositive(health, _utils.GetHealthPointValueByLevel(level, type));
    ShowPositive(armor, _utils.GetArmorValueByLevel(level, type));
}

void CardCharacteristicViewHandler::SetupManaCost(bool changeColor) { mana->SetColor(changeColor); }
